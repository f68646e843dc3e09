// sdl_loader.h - SDL2, loaded when the window or the audio is first needed rather than at start-up:
// the functions Tolvan calls, resolved from libSDL2-2.0.so.0 into one table. SDL's headers give
// only the types; nothing is linked, so a program that never draws or plays pays nothing for SDL.

#pragma once

#include <SDL.h>

#include <string>

namespace sdl {

// Every SDL function Tolvan calls: the table's member name and the library's symbol. One list, so
// that the members, their types and the names looked up cannot drift apart.
#define TOLVAN_SDL_FUNCTIONS(X)                               \
    X(init_subsystem, SDL_InitSubSystem)                      \
    X(quit_subsystem, SDL_QuitSubSystem)                      \
    X(was_init, SDL_WasInit)                                  \
    X(get_error, SDL_GetError)                                \
    X(set_hint, SDL_SetHint)                                  \
    X(get_current_video_driver, SDL_GetCurrentVideoDriver)    \
    X(get_display_usable_bounds, SDL_GetDisplayUsableBounds)  \
    X(get_window_display_index, SDL_GetWindowDisplayIndex)    \
    X(create_window, SDL_CreateWindow)                        \
    X(get_window_size, SDL_GetWindowSize)                     \
    X(destroy_window, SDL_DestroyWindow)                      \
    X(get_window_id, SDL_GetWindowID)                         \
    X(get_window_flags, SDL_GetWindowFlags)                   \
    X(set_window_fullscreen, SDL_SetWindowFullscreen)         \
    X(set_window_size, SDL_SetWindowSize)                     \
    X(create_renderer, SDL_CreateRenderer)                    \
    X(destroy_renderer, SDL_DestroyRenderer)                  \
    X(get_renderer_output_size, SDL_GetRendererOutputSize)    \
    X(create_texture, SDL_CreateTexture)                      \
    X(destroy_texture, SDL_DestroyTexture)                    \
    X(lock_texture, SDL_LockTexture)                          \
    X(unlock_texture, SDL_UnlockTexture)                      \
    X(set_render_draw_color, SDL_SetRenderDrawColor)          \
    X(render_clear, SDL_RenderClear)                          \
    X(render_copy, SDL_RenderCopy)                            \
    X(render_present, SDL_RenderPresent)                      \
    X(render_read_pixels, SDL_RenderReadPixels)               \
    X(start_text_input, SDL_StartTextInput)                   \
    X(poll_event, SDL_PollEvent)                              \
    X(wait_event_timeout, SDL_WaitEventTimeout)               \
    X(push_event, SDL_PushEvent)                              \
    X(get_keyboard_state, SDL_GetKeyboardState)               \
    X(get_mouse_state, SDL_GetMouseState)                     \
    X(warp_mouse_in_window, SDL_WarpMouseInWindow)            \
    X(show_cursor, SDL_ShowCursor)                            \
    X(create_rgb_surface_with_format, SDL_CreateRGBSurfaceWithFormat) \
    X(free_surface, SDL_FreeSurface)                          \
    X(create_color_cursor, SDL_CreateColorCursor)             \
    X(set_cursor, SDL_SetCursor)                              \
    X(free_cursor, SDL_FreeCursor)                            \
    X(get_scancode_from_key, SDL_GetScancodeFromKey)          \
    X(open_audio_device, SDL_OpenAudioDevice)                 \
    X(queue_audio, SDL_QueueAudio)                            \
    X(get_queued_audio_size, SDL_GetQueuedAudioSize)          \
    X(clear_queued_audio, SDL_ClearQueuedAudio)               \
    X(pause_audio_device, SDL_PauseAudioDevice)               \
    X(close_audio_device, SDL_CloseAudioDevice)

struct library {
#define TOLVAN_SDL_MEMBER(name, symbol) decltype(&::symbol) name = nullptr;
    TOLVAN_SDL_FUNCTIONS(TOLVAN_SDL_MEMBER)
#undef TOLVAN_SDL_MEMBER
};

// The library, loaded on the first call (later calls give the same table at once); nullptr when it
// cannot be loaded, with the reason in `why` ("libSDL2-2.0.so.0: cannot open shared object file",
// or the function it lacks). TOLVAN_SDL, when set, names the library instead of libSDL2-2.0.so.0.
// The library stays loaded until Tolvan ends.
const library* load(std::string& why);

// The library if it has been loaded, else nullptr: never loads it.
const library* loaded();

// Another function of the loaded library, for a layer whose types the table does not include
// (the X11 parts); nullptr when the library is not loaded or lacks it.
void* symbol(const char* name);

}  // namespace sdl
