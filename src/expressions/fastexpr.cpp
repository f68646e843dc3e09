// fastexpr.cpp - decoding numeric expressions into typed trees and evaluating them.
//
// The decoder follows the general evaluator's precedence loop step by step, building a node
// where that loop would apply an operator, so both read the same bytes the same way and stop at
// the same token. Every node has a fixed type (integer or float), known when it is built because
// resolved tokens say what they hold; mixed operands get explicit conversion nodes, so the walk
// never looks at a type at run time. The operator stack the general loop would have used is
// counted while decoding: a form runs only when that much room is left, so "Expression is too
// complex to evaluate" still comes where it came.
//
// The trees are pure: nothing in them writes memory or has any other effect. A case the walk
// cannot settle (a subscript out of range, an array whose descriptor looks wrong) abandons the
// walk, and the general evaluator then evaluates the expression from its start and reports the
// exact error; an arithmetic error (division by zero, a product out of range) is raised at once,
// as the general evaluator would raise it at the same point.
//
// Forms are kept in a direct-mapped table indexed by the low bits of the position; each slot
// remembers the position it holds. Variable addresses taken from resolved tokens are checked
// when a form is built. Array records and descriptors live in memory a program can poke: each
// element node keeps a checked view of its array (where its elements are, how many), taken
// afresh whenever anything may have changed the array, and even a stale view stays inside the
// workspace.

#include "expressions/fastexpr.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "core/statement.h"
#include "expressions/evaluate.h"
#include "expressions/evaluate_internal.h"
#include "program/tokens.h"
#include "variables/variables.h"

const bool general_path_only = std::getenv("TOLVAN_GENERAL_PATH") != nullptr;
waddr fast_program_end = 0;
fast_slot fast_slots[fast_slot_count];
fast_assignment_form fast_assignments[fast_assignment_count];
std::uint32_t fast_generation = 1;
std::uint64_t array_generation = 1;

namespace {

enum node_op : std::uint8_t {
    // integer results
    n_iconst, n_iload, n_ielem, n_ftoi, n_iadd, n_isub, n_imul, n_idiv, n_imod, n_iand, n_ior,
    n_ieor, n_ilsl, n_ilsr, n_iasr, n_ieq, n_ine, n_igt, n_ilt, n_ige, n_ile, n_feq, n_fne, n_fgt,
    n_flt, n_fge, n_fle, n_ineg, n_inot, n_iabs, n_isgn, n_fsgn, n_fint, n_peek8, n_peek32,
    n_iaddk, n_isubk, n_iandk, n_ieqk, n_igtk, n_iltk, n_igek, n_ilek, n_inek, n_imodk,
    n_ielemv, n_ielemk, n_ielem2,
    // float results
    n_fconst, n_fload, n_felem, n_itof, n_fadd, n_fsub, n_fmul, n_fdiv, n_fpow, n_fneg, n_fabs,
    n_fsqr, n_fsin, n_fcos, n_fpeek, n_felemv, n_felemk, n_felem2,
    node_op_count
};

struct node {
    node_op op;
    bool is_int;
    std::uint32_t a = 0, b = 0;   // children (indexes into the pool)
    std::int32_t k = 0;           // integer constant, or an address
    double f = 0.0;               // float constant
};
// Element nodes: k is the array's record, b the index of its element_info, and a the subscript:
// a child for n_ielem and n_felem, the address of an integer variable for n_ielemv and n_felemv
// (plus the info's offset), a constant for n_ielemk and n_felemk, the first of two children for
// n_ielem2 and n_felem2 (the second is the info's).

using slot = fast_slot;
constexpr std::uint32_t slot_count = fast_slot_count;
constexpr std::uint32_t pool_limit = 1u << 15;
constexpr std::uint8_t max_tries = fast_max_tries;

slot (&slots)[slot_count] = fast_slots;
std::vector<std::uint32_t> used;   // indexes of the slots in use, so that forgetting touches only them
std::vector<std::uint32_t> used_assignments;   // the same for fast_assignments
std::vector<node> pool;
bool kept = false;   // any slot in use

struct abandon_walk {};   // thrown out of a walk that must leave the expression to the evaluator

// ---- evaluation ----

const node* nodes;

std::int32_t ival(std::uint32_t n);
double fval(std::uint32_t n);

// A checked view of a one-dimensional array: its elements start at `elements` and there are
// `count` of them, all inside the workspace. Each element node has one, taken when first used
// and again whenever anything may have changed the array (see array_generation) or the record
// holds another descriptor (a LOCAL array, SWAP, a parameter, a return from a PROC). The view
// holds offsets checked against the workspace, so even a stale one cannot reach outside it.
struct array_view {
    std::uint64_t generation = 0;   // array_generation when taken; 0: never taken
    waddr descriptor = null_addr;
    waddr elements = null_addr;
    std::uint32_t count = 0;        // the first dimension's size
    std::uint32_t columns = 1;      // the second's, for a two-dimensional view
};

// What an element node keeps beside the node itself.
struct element_info {
    array_view view;
    std::uint32_t extra = 0;   // the offset to the subscript variable, or the second subscript
};
std::vector<element_info> views;

// Whether the decoded forms have grown so large that they are all dropped before the next is
// made. A decoding that fails takes its nodes back but not the views of its element nodes, so
// both are counted.
bool pool_full() { return pool.size() > pool_limit || views.size() > pool_limit; }

inline bool view_holds(const array_view& v, waddr record) {
    return v.generation == array_generation && get32(record + vr_value) == v.descriptor;
}

// Takes a fresh view of the array whose record is at `record` (checked when the form was made),
// which must have `dims` dimensions (one or two), or gives false when the walk must give up and
// leave the array to the general evaluator, which then reports what is wrong with it.
[[gnu::noinline]] bool take_view(array_view& v, waddr record, std::int32_t type, std::uint32_t size,
                                 std::uint32_t dims = 1) {
    if (gets32(record + vr_type) != type) return false;
    waddr d = get32(record + vr_value);
    if (d == null_addr || !in_arena(d, array_descriptor_size) || get32(d + ad_dimcount) != dims) return false;
    std::uint32_t count = get32(d + ad_dims);
    std::uint32_t columns = dims == 2 ? get32(d + ad_dims + 4) : 1;
    std::uint64_t total = std::uint64_t(count) * columns;
    if (total == 0 || get32(d + ad_total) != total) return false;
    waddr elements = get32(d + ad_elements);
    if (elements > basicvars.workspace_end || total * size > basicvars.workspace_end - elements) return false;
    v = array_view{array_generation, d, elements, count, columns};
    return true;
}

// The view of the array of an element node, checked as the general evaluator checks the array
// before it reads the subscript; null when the walk must give up.
inline const array_view* view_for(std::uint32_t index, waddr record, std::int32_t type, std::uint32_t size,
                                  std::uint32_t dims = 1) {
    array_view& v = views[index].view;
    if (view_holds(v, record) || take_view(v, record, type, size, dims)) [[likely]]
        return &v;
    return nullptr;
}

// Children that are variables or constants are read here, without a call.
inline std::int32_t ileaf(std::uint32_t n) {
    const node& e = nodes[n];
    if (e.op == n_iload) return gets32(waddr(e.k));
    if (e.op == n_iconst) return e.k;
    return ival(n);
}

inline double fleaf(std::uint32_t n) {
    const node& e = nodes[n];
    if (e.op == n_fload) return getdouble(waddr(e.k));
    if (e.op == n_fconst) return e.f;
    if (e.op == n_itof && nodes[e.a].op == n_iload) return double(gets32(waddr(nodes[e.a].k)));
    return fval(n);
}

[[noreturn, gnu::noinline]] std::int32_t give_up() { throw abandon_walk{}; }

// Element nodes read the array's view first, as the general evaluator checks the array before
// the subscript. With a variable as the subscript the common case needs no call.
template <typename T>
T element_at(waddr elements, std::uint32_t i) {
    if constexpr (sizeof(T) == 4) return gets32(elements + i * 4);
    else return getdouble(elements + i * 8);
}

template <typename T, bool Variable>
[[gnu::noinline]] T simple_element_afresh(const node& e) {
    const array_view* v = view_for(e.b, waddr(e.k), sizeof(T) == 4 ? vt_intarray : vt_floatarray, sizeof(T));
    if (v == nullptr) give_up();
    std::uint32_t i = Variable ? get32(e.a) + views[e.b].extra : e.a;
    if (i >= v->count) give_up();
    return element_at<T>(v->elements, i);
}

// An element whose subscript is a variable (plus or minus a constant) or a constant.
template <typename T, bool Variable>
T simple_element(const node& e) {
    const element_info& info = views[e.b];
    if (!view_holds(info.view, waddr(e.k))) [[unlikely]]
        return simple_element_afresh<T, Variable>(e);
    std::uint32_t i = Variable ? get32(e.a) + info.extra : e.a;
    if (i >= info.view.count) [[unlikely]] give_up();
    return element_at<T>(info.view.elements, i);
}

// The subscripts are evaluated after the array is checked; in case evaluating them could ever
// change the array, the view is looked at again before it is used.
template <typename T>
T element(const node& e) {
    constexpr std::int32_t type = sizeof(T) == 4 ? vt_intarray : vt_floatarray;
    if (view_for(e.b, waddr(e.k), type, sizeof(T)) == nullptr) [[unlikely]]
        give_up();
    std::uint32_t i = std::uint32_t(ileaf(e.a));
    const array_view& v = views[e.b].view;
    if (i >= v.count || !view_holds(v, waddr(e.k))) [[unlikely]] give_up();
    return element_at<T>(v.elements, i);
}

// An element of a two-dimensional array; the first subscript is checked before the second is
// evaluated, as the general evaluator does.
template <typename T>
T element2(const node& e) {
    if (view_for(e.b, waddr(e.k), sizeof(T) == 4 ? vt_intarray : vt_floatarray, sizeof(T), 2) == nullptr)
        [[unlikely]] give_up();
    std::uint32_t i = std::uint32_t(ileaf(e.a));
    if (i >= views[e.b].view.count) [[unlikely]] give_up();
    std::uint32_t j = std::uint32_t(ileaf(views[e.b].extra));
    const array_view& v = views[e.b].view;
    if (j >= v.columns || i >= v.count || !view_holds(v, waddr(e.k))) [[unlikely]] give_up();
    return element_at<T>(v.elements, i * v.columns + j);
}

std::int32_t truth(bool b) { return b ? -1 : 0; }

constexpr auto int_ops = [] {
    std::array<std::int32_t (*)(const node&), node_op_count> t{};
    t.fill([](const node&) -> std::int32_t { return give_up(); });
    t[n_iconst] = [](const node& e) -> std::int32_t { return e.k; };
    t[n_iload] = [](const node& e) -> std::int32_t { return gets32(waddr(e.k)); };
    t[n_ielem] = element<std::int32_t>;
    t[n_ielemv] = simple_element<std::int32_t, true>;
    t[n_ielemk] = simple_element<std::int32_t, false>;
    t[n_ielem2] = element2<std::int32_t>;
    // A float that does not fit leaves the whole expression to the general evaluator, which
    // converts operands only once both sides are evaluated and so reports the error it should.
    t[n_ftoi] = [](const node& e) -> std::int32_t {
        double v = fleaf(e.a);
        if (!(v > -2147483649.0 && v < 2147483648.0)) [[unlikely]] give_up();
        return std::int32_t(v);
    };
    // Every binary node reads its left operand first, as the general evaluator does, so that of two
    // failing operands the left one's error is reported.
    t[n_iadd] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return wrap_add(l, ileaf(e.b));
    };
    t[n_isub] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return wrap_sub(l, ileaf(e.b));
    };
    t[n_iaddk] = [](const node& e) -> std::int32_t { return wrap_add(ileaf(e.a), e.k); };
    t[n_isubk] = [](const node& e) -> std::int32_t { return wrap_sub(ileaf(e.a), e.k); };
    t[n_imul] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return checked_mul(l, ileaf(e.b));
    };
    t[n_idiv] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return int_quotient(l, ileaf(e.b));
    };
    t[n_imod] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return int_remainder(l, ileaf(e.b));
    };
    t[n_imodk] = [](const node& e) -> std::int32_t { return int_remainder(ileaf(e.a), e.k); };
    t[n_iand] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return l & ileaf(e.b);
    };
    t[n_iandk] = [](const node& e) -> std::int32_t { return ileaf(e.a) & e.k; };
    t[n_ior] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return l | ileaf(e.b);
    };
    t[n_ieor] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return l ^ ileaf(e.b);
    };
    t[n_ilsl] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return std::int32_t(std::uint32_t(l) << (ileaf(e.b) & 31));
    };
    t[n_ilsr] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return std::int32_t(std::uint32_t(l) >> (ileaf(e.b) & 31));
    };
    t[n_iasr] = [](const node& e) -> std::int32_t {
        std::int32_t l = ileaf(e.a);
        return l >> (ileaf(e.b) & 31);
    };
    t[n_ieq] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l == ileaf(e.b)); };
    t[n_ine] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l != ileaf(e.b)); };
    t[n_igt] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l > ileaf(e.b)); };
    t[n_ilt] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l < ileaf(e.b)); };
    t[n_ige] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l >= ileaf(e.b)); };
    t[n_ile] = [](const node& e) -> std::int32_t { std::int32_t l = ileaf(e.a); return truth(l <= ileaf(e.b)); };
    t[n_ieqk] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) == e.k); };
    t[n_inek] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) != e.k); };
    t[n_igtk] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) > e.k); };
    t[n_iltk] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) < e.k); };
    t[n_igek] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) >= e.k); };
    t[n_ilek] = [](const node& e) -> std::int32_t { return truth(ileaf(e.a) <= e.k); };
    t[n_feq] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l == fleaf(e.b)); };
    t[n_fne] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l != fleaf(e.b)); };
    t[n_fgt] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l > fleaf(e.b)); };
    t[n_flt] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l < fleaf(e.b)); };
    t[n_fge] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l >= fleaf(e.b)); };
    t[n_fle] = [](const node& e) -> std::int32_t { double l = fleaf(e.a); return truth(l <= fleaf(e.b)); };
    t[n_ineg] = [](const node& e) -> std::int32_t { return std::int32_t(0u - std::uint32_t(ileaf(e.a))); };
    t[n_inot] = [](const node& e) -> std::int32_t { return ~ileaf(e.a); };
    t[n_iabs] = [](const node& e) -> std::int32_t {
        std::int32_t v = ileaf(e.a);
        return v < 0 ? std::int32_t(0u - std::uint32_t(v)) : v;
    };
    t[n_isgn] = [](const node& e) -> std::int32_t {
        std::int32_t v = ileaf(e.a);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    t[n_fsgn] = [](const node& e) -> std::int32_t {
        double v = fleaf(e.a);
        return v > 0.0 ? 1 : v < 0.0 ? -1 : 0;
    };
    t[n_fint] = [](const node& e) -> std::int32_t {
        // A whole number beyond the integers is a float: the general evaluator gives it.
        double v = std::floor(fleaf(e.a));
        if (!(v > -2147483649.0 && v < 2147483648.0)) [[unlikely]] give_up();
        return std::int32_t(v);
    };
    t[n_peek8] = [](const node& e) -> std::int32_t {
        std::uint32_t a = std::uint32_t(ileaf(e.a));
        check_read(a, 1);
        return byte_at(a);
    };
    t[n_peek32] = [](const node& e) -> std::int32_t { return get_integer(std::uint32_t(ileaf(e.a))); };
    return t;
}();

constexpr auto float_ops = [] {
    std::array<double (*)(const node&), node_op_count> t{};
    t.fill([](const node&) -> double { return give_up(); });
    t[n_fconst] = [](const node& e) -> double { return e.f; };
    t[n_fload] = [](const node& e) -> double { return getdouble(waddr(e.k)); };
    t[n_felem] = element<double>;
    t[n_felemv] = simple_element<double, true>;
    t[n_felemk] = simple_element<double, false>;
    t[n_felem2] = element2<double>;
    t[n_itof] = [](const node& e) -> double { return double(ileaf(e.a)); };
    t[n_fadd] = [](const node& e) -> double { double l = fleaf(e.a); return l + fleaf(e.b); };
    t[n_fsub] = [](const node& e) -> double { double l = fleaf(e.a); return l - fleaf(e.b); };
    t[n_fmul] = [](const node& e) -> double { double l = fleaf(e.a); return l * fleaf(e.b); };
    t[n_fdiv] = [](const node& e) -> double {
        double l = fleaf(e.a);
        double r = fleaf(e.b);
        if (r == 0.0) error(err_divzero);
        return l / r;
    };
    t[n_fpow] = [](const node& e) -> double { double l = fleaf(e.a); return std::pow(l, fleaf(e.b)); };
    t[n_fneg] = [](const node& e) -> double { return -fleaf(e.a); };
    t[n_fabs] = [](const node& e) -> double { return std::fabs(fleaf(e.a)); };
    t[n_fsqr] = [](const node& e) -> double {
        double v = fleaf(e.a);
        if (v < 0.0) error(err_negroot);
        return std::sqrt(v);
    };
    t[n_fsin] = [](const node& e) -> double { return std::sin(fleaf(e.a)); };
    t[n_fcos] = [](const node& e) -> double { return std::cos(fleaf(e.a)); };
    t[n_fpeek] = [](const node& e) -> double { return get_float(std::uint32_t(ileaf(e.a))); };
    return t;
}();

// Each operator is a function of its own, so the commonest (a leaf operand or two) need no
// saved registers and the walk pays for a frame only where a node needs one.
std::int32_t ival(std::uint32_t n) {
    const node& e = nodes[n];
    return int_ops[e.op](e);
}

double fval(std::uint32_t n) {
    const node& e = nodes[n];
    return float_ops[e.op](e);
}

// ---- decoding ----

struct decoder {
    waddr pos;
    std::uint32_t pending = 0;   // operator-stack entries the general loop would hold now
    std::uint32_t depth = 0;
    bool failed = false;

    std::uint32_t add(node e) {
        pool.push_back(e);
        return std::uint32_t(pool.size() - 1);
    }
    std::uint32_t fail() {
        failed = true;
        return 0;
    }
    bool is_int(std::uint32_t n) const { return pool[n].is_int; }
    std::uint32_t unary(node_op op, bool is_int_result, std::uint32_t a) {
        node e{op, is_int_result};
        e.a = a;
        return add(e);
    }
    std::uint32_t as_float(std::uint32_t n) { return is_int(n) ? unary(n_itof, false, n) : n; }
    std::uint32_t as_int(std::uint32_t n) { return is_int(n) ? n : unary(n_ftoi, true, n); }
    std::uint32_t iconst(std::int32_t v) {
        node e{n_iconst, true};
        e.k = v;
        return add(e);
    }
    std::uint32_t fconst(double v) {
        node e{n_fconst, false};
        e.f = v;
        return add(e);
    }
    std::uint32_t load(bool is_int_value, waddr a) {
        node e{is_int_value ? n_iload : n_fload, is_int_value};
        e.k = std::int32_t(a);
        return add(e);
    }
    void push_op() {
        ++pending;
        if (pending > depth) depth = pending;
    }

    std::uint32_t binary(node_op op, bool is_int_result, std::uint32_t l, std::uint32_t r) {
        // An integer constant on the right folds into the node (the common `I%+1`, `N%<2`).
        if (is_int(l) && pool[r].op == n_iconst) {
            node_op k = op == n_iadd ? n_iaddk : op == n_isub ? n_isubk : op == n_iand ? n_iandk
                        : op == n_ieq ? n_ieqk : op == n_ine ? n_inek : op == n_igt ? n_igtk
                        : op == n_ilt ? n_iltk : op == n_ige ? n_igek : op == n_ile ? n_ilek
                        : (op == n_imod && pool[r].k != 0 && pool[r].k != -1) ? n_imodk : op;
            if (k != op) {
                node e{k, true};
                e.a = l;
                e.k = pool[r].k;
                return add(e);
            }
        }
        node e{op, is_int_result};
        e.a = l;
        e.b = r;
        return add(e);
    }

    // The node for `l Op r`, by the rules of the operators for two numbers.
    std::uint32_t apply(std::uint32_t entry, std::uint32_t l, std::uint32_t r) {
        bool ints = is_int(l) && is_int(r);
        auto arith = [&](node_op iop, node_op fop) {
            return ints ? binary(iop, true, l, r) : binary(fop, false, as_float(l), as_float(r));
        };
        auto integer = [&](node_op iop) { return binary(iop, true, as_int(l), as_int(r)); };
        auto compare = [&](node_op iop, node_op fop) {
            return ints ? binary(iop, true, l, r) : binary(fop, true, as_float(l), as_float(r));
        };
        switch (entry & 0xff) {
        case op_plus: return arith(n_iadd, n_fadd);
        case op_minus: return arith(n_isub, n_fsub);
        case op_mul: return arith(n_imul, n_fmul);
        case op_div: return binary(n_fdiv, false, as_float(l), as_float(r));
        case op_intdiv: return integer(n_idiv);
        case op_mod: return integer(n_imod);
        case op_pow: return binary(n_fpow, false, as_float(l), as_float(r));
        case op_lsl: return integer(n_ilsl);
        case op_lsr: return integer(n_ilsr);
        case op_asr: return integer(n_iasr);
        case op_eq: return compare(n_ieq, n_feq);
        case op_ne: return compare(n_ine, n_fne);
        case op_gt: return compare(n_igt, n_fgt);
        case op_lt: return compare(n_ilt, n_flt);
        case op_ge: return compare(n_ige, n_fge);
        case op_le: return compare(n_ile, n_fle);
        case op_and: return integer(n_iand);
        case op_or: return integer(n_ior);
        case op_eor: return integer(n_ieor);
        default: return fail();   // matrix multiplication, or a damaged entry
        }
    }

    std::uint32_t function() {
        std::uint8_t number = byte_at(pos + 1);
        pos += 2;
        switch (number) {
        case tf_pi: return fconst(3.141592653589793);
        case tf_abs: {
            std::uint32_t v = factor();
            if (failed) return 0;
            return is_int(v) ? unary(n_iabs, true, v) : unary(n_fabs, false, v);
        }
        case tf_sgn: {
            std::uint32_t v = factor();
            if (failed) return 0;
            return is_int(v) ? unary(n_isgn, true, v) : unary(n_fsgn, true, v);
        }
        case tf_int: {
            std::uint32_t v = factor();
            if (failed) return 0;
            return is_int(v) ? v : unary(n_fint, true, v);
        }
        case tf_sqr: return float_function(n_fsqr);
        case tf_sin: return float_function(n_fsin);
        case tf_cos: return float_function(n_fcos);
        default: return fail();
        }
    }
    std::uint32_t float_function(node_op op) {
        std::uint32_t v = factor();
        if (failed) return 0;
        return unary(op, false, as_float(v));
    }

    std::uint32_t element(std::uint8_t token) {
        waddr record = get_address(pos);
        if (!in_arena(record, variable_record_size)) return fail();
        std::int32_t type = gets32(record + vr_type);
        if (type != vt_intarray && type != vt_floatarray) return fail();
        waddr d = get32(record + vr_value);
        if (d == null_addr || !in_arena(d, array_descriptor_size)) return fail();
        std::uint32_t dims = get32(d + ad_dimcount);
        if (dims != 1 && dims != 2) return fail();
        (void)token;
        pos += 5;
        std::uint32_t subscript = expression();
        if (failed) return 0;
        std::uint32_t second = 0;
        if (dims == 2) {
            if (byte_at(pos) != ',') return fail();
            ++pos;
            second = expression();
            if (failed) return 0;
            second = as_int(second);
        }
        if (byte_at(pos) != ')') return fail();
        ++pos;
        std::uint8_t after = byte_at(pos);
        if (after == '?' || after == '!') return fail();
        bool ints = type == vt_intarray;
        node e{dims == 2 ? (ints ? n_ielem2 : n_felem2) : ints ? n_ielem : n_felem, ints};
        e.a = as_int(subscript);
        element_info info;
        info.extra = second;
        const node& s = pool[e.a];
        bool offset = (s.op == n_iaddk || s.op == n_isubk) && pool[s.a].op == n_iload;
        if (dims == 1 && (s.op == n_iload || s.op == n_iconst || offset)) {
            // The subscript is read by the element node itself: a constant, or a variable plus
            // an offset (modulo 2^32, as wrap_add and wrap_sub give it).
            e.op = s.op == n_iconst ? (ints ? n_ielemk : n_felemk) : ints ? n_ielemv : n_felemv;
            info.extra = !offset ? 0u : s.op == n_iaddk ? std::uint32_t(s.k) : 0u - std::uint32_t(s.k);
            e.a = std::uint32_t(offset ? pool[s.a].k : s.k);
        }
        e.b = std::uint32_t(views.size());   // its view, taken when first used
        e.k = std::int32_t(record);
        views.push_back(info);
        return add(e);
    }

    std::uint32_t indirect(node_op op, bool is_int_result) {
        ++pos;
        std::uint32_t address = factor();
        if (failed) return 0;
        return unary(op, is_int_result, as_int(address));
    }

    // One operand, as the handlers of factor_table read it.
    std::uint32_t factor() {
        std::uint8_t token = byte_at(pos);
        switch (token) {
        case tk_staticvar: {
            std::uint32_t index = byte_at(pos + 1);
            if (index >= static_var_count) return fail();
            pos += 2;
            return load(true, static_value(int(index)));
        }
        case tk_intvar:
        case tk_floatvar: {
            waddr a = get_address(pos);
            if (!in_arena(a, token == tk_intvar ? 4 : 8)) return fail();
            pos += 5;
            return load(token == tk_intvar, a);
        }
        case tk_arrayref:
        case tk_arrayref2: return element(token);
        case tk_intzero: ++pos; return iconst(0);
        case tk_intone: ++pos; return iconst(1);
        case tk_smallconst: {
            std::int32_t v = std::int32_t(byte_at(pos + 1)) + 1;
            pos += 2;
            return iconst(v);
        }
        case tk_intconst: {
            std::int32_t v = get_intvalue(pos);
            pos += 5;
            return iconst(v);
        }
        case tk_floatzero: ++pos; return fconst(0.0);
        case tk_floatone: ++pos; return fconst(1.0);
        case tk_floatconst: {
            double v = get_fpvalue(pos);
            pos += 9;
            return fconst(v);
        }
        case '(': {
            ++pos;
            std::uint32_t v = expression();
            if (failed || byte_at(pos) != ')') return fail();
            ++pos;
            return v;
        }
        case '+': ++pos; return factor();
        case '-': {
            ++pos;
            std::uint32_t v = factor();
            if (failed) return 0;
            return is_int(v) ? unary(n_ineg, true, v) : unary(n_fneg, false, v);
        }
        case '?': return indirect(n_peek8, true);
        case '!': return indirect(n_peek32, true);
        case '|': return indirect(n_fpeek, false);
        case tk_true: ++pos; return iconst(-1);
        case tk_false: ++pos; return iconst(0);
        case tk_not: {
            ++pos;
            std::uint32_t v = factor();
            if (failed) return 0;
            return unary(n_inot, true, as_int(v));
        }
        case tk_function: return function();
        default: return fail();
        }
    }

    // The precedence loop of expression(), building nodes instead of applying operators.
    std::uint32_t expression() {
        std::vector<std::uint32_t> values;
        std::vector<std::uint32_t> ops;
        std::uint32_t base_pending = pending;
        auto operand = [&] {
            values.push_back(factor());
            return !failed;
        };
        auto apply_top = [&](std::uint32_t entry) {
            std::uint32_t r = values.back();
            values.pop_back();
            std::uint32_t l = values.back();
            values.back() = apply(entry, l, r);
            return !failed;
        };
        auto pop_op = [&] {
            std::uint32_t e = ops.back();
            ops.pop_back();
            --pending;
            return e;
        };
        auto push = [&](std::uint32_t e) {
            ops.push_back(e);
            push_op();
        };
        auto push_back = [&](std::uint32_t e) {
            ops.push_back(e);
            ++pending;
        };
        if (!operand()) return 0;
        std::uint32_t p = optable[byte_at(pos)];
        if (p == 0) return values.back();
        ++pos;
        if (!operand()) return 0;
        std::uint32_t n = optable[byte_at(pos)];
        if (n == 0) {
            if (!apply_top(p)) return 0;
            return values.back();
        }
        push(0);
        while (n != 0) {
            std::uint32_t np = priority_of(n);
            std::uint32_t pp = priority_of(p);
            if (np > pp) {
                push(p);
            } else if (np == compare_priority && pp == compare_priority) {
                break;
            } else if (np == compare_priority) {
                if (!apply_top(p)) return 0;
                p = pop_op();
                while (priority_of(p) > compare_priority) {
                    if (!apply_top(p)) return 0;
                    p = pop_op();
                }
                if (priority_of(p) == compare_priority) break;
                push_back(p);
            } else {
                if (!apply_top(p)) return 0;
                p = pop_op();
                while (priority_of(p) >= np) {
                    if (!apply_top(p)) return 0;
                    p = pop_op();
                }
                push_back(p);
            }
            ++pos;
            if (!operand()) return 0;
            p = n;
            n = optable[byte_at(pos)];
        }
        while (p != 0) {
            if (!apply_top(p)) return 0;
            p = pop_op();
        }
        if (values.size() != 1 || pending != base_pending) return fail();
        return values.back();
    }
};

bool in_program(waddr p) { return p >= basicvars.program_start && p < basicvars.top; }

bool pure(std::uint32_t n);

// The shapes run without the walk: the integer variable, and the integer variable with a
// constant (the folded nodes n_iaddk..n_ilek, in the same order).
static_assert(n_ine == n_ieq + 1 && n_igt == n_ieq + 2 && n_ilt == n_ieq + 3 && n_ige == n_ieq + 4 &&
              n_ile == n_ieq + 5 && sh_ilev == sh_ieqv + 5);
static_assert(n_isubk == n_iaddk + 1 && n_iandk == n_iaddk + 2 && n_ieqk == n_iaddk + 3 && n_igtk == n_iaddk + 4 &&
              n_iltk == n_iaddk + 5 && n_igek == n_iaddk + 6 && n_ilek == n_iaddk + 7);

void set_shape(slot& s) {
    const node& root = pool[s.root];
    s.shape = sh_walk;
    if (s.depth != 0) return;
    if (root.op == n_iload) {
        s.shape = sh_iload;
        s.address = waddr(root.k);
    } else if (root.op >= n_iaddk && root.op <= n_ilek && pool[root.a].op == n_iload) {
        s.shape = std::uint8_t(sh_iaddk + (root.op - n_iaddk));
        s.address = waddr(pool[root.a].k);
        s.k = root.k;
    } else if ((root.op == n_inek || root.op == n_imodk) && pool[root.a].op == n_iload) {
        s.shape = root.op == n_inek ? sh_inek : sh_imodk;   // n_imodk is made only for a k other than 0 and -1
        s.address = waddr(pool[root.a].k);
        s.k = root.k;
    } else if (root.op >= n_ieq && root.op <= n_ile && pool[root.a].op == n_iload && pool[root.b].op == n_iload) {
        s.shape = std::uint8_t(sh_ieqv + (root.op - n_ieq));
        s.address = waddr(pool[root.a].k);
        s.k = pool[root.b].k;
    }
}

[[gnu::noinline]] slot* decode_at(waddr position) {
    if (general_path_only) return nullptr;
    slot& s = slots[position & (slot_count - 1)];
    if (s.position == position && !s.usable && s.tries >= max_tries) return nullptr;
    if (s.position != position) {
        if (s.position == null_addr) used.push_back(position & (slot_count - 1));
        s = slot{};
        s.position = position;
    }
    if (pool_full()) {
        forget_fast_forms();
        return decode_at(position);
    }
    std::size_t mark = pool.size();
    decoder d{position};
    std::uint32_t root = d.expression();
    kept = true;
    if (d.failed || d.pos <= position || d.pos - position > 0xffff || d.depth > 0xff) {
        pool.resize(mark);
        ++s.tries;
        return nullptr;
    }
    s.root = root;
    s.length = std::uint16_t(d.pos - position);
    s.depth = std::uint8_t(d.depth);
    s.usable = true;
    s.pure = pure(root);
    set_shape(s);
    fast_program_end = basicvars.top + end_marker_size;
    return &s;
}

// ---- element stores ----

// The decoded form of a statement `name(subscript) = value` (or += or -=) on a one- or
// two-dimensional integer or float array: the expressions decoded, and the statement known to
// end after the value. Kept in a direct-mapped table of its own, indexed by the low bits of its position.
// The short shapes, an integer array with an integer value, are run without the general walk:
// with a constant or a variable (plus or minus a constant) as the subscript it is read at once,
// and there is no call at all when the value is a constant, a variable or such an element.
enum store_shape : std::uint8_t {
    store_trees,      // anything else: all the trees walked
    store_constant,   // the short shapes (integer array and value): value an integer constant
    store_variable,   // value an integer variable
    store_tree,       // value an integer tree
    store_element,    // value an element of an integer array (n_ielemv, in the pool)
};

struct store_form {
    waddr position = null_addr;   // the array token that starts the statement, when usable
    waddr end = null_addr;        // the byte that ends the statement
    waddr record = null_addr;
    std::uint32_t subscript = 0;  // root of the subscript tree, or the subscript variable's address
    array_view view;
    std::uint32_t mask = 0;       // the short shapes' subscript is (subscript variable & mask) +
    std::uint32_t offset = 0;     // offset (modulo 2^32, as wrap_add); mask 0 for a constant
    std::uint32_t value = 0;      // root of the value tree, the constant, or the variable's address
    std::uint8_t dims = 1;
    std::uint8_t shape = store_trees;
    std::uint8_t op = 0;          // '=', tk_pluseq or tk_minuseq
    std::uint8_t depth = 0;       // operator-stack entries the general loop would need
    bool int_array = false;
    bool int_value = false;
    bool tree_subscript = false;  // a short shape but for its subscript, a tree
    bool quick = false;           // a short shape with its subscript read at once
};
static_assert(sizeof(store_form) == 64);   // a cache line, indexed by a shift

// What the run of a form does not need, beside it.
struct store_rest {
    std::uint32_t second = 0;     // root of the second subscript of a two-dimensional element
    waddr tried = null_addr;      // a statement here that has no form (yet)
    std::uint8_t tries = 0;
};
constexpr std::uint32_t store_form_count = 4096;   // a power of two
store_form store_forms[store_form_count];
store_rest store_rests[store_form_count];
std::vector<std::uint32_t> used_stores;

// Whether the tree at n is made only of the operators above, which have no effects: a store
// form evaluates its trees and then uses what it read before them.
bool pure(std::uint32_t n) {
    const node& e = pool[n];
    switch (e.op) {
    case n_iconst: case n_iload: case n_fconst: case n_fload: case n_ielemv: case n_felemv:
    case n_ielemk: case n_felemk:
        return true;
    case n_ftoi: case n_ineg: case n_inot: case n_iabs: case n_isgn: case n_fsgn: case n_fint:
    case n_peek8: case n_peek32: case n_iaddk: case n_isubk: case n_iandk: case n_ieqk: case n_igtk:
    case n_iltk: case n_igek: case n_ilek: case n_inek: case n_imodk: case n_itof: case n_fneg:
    case n_fabs: case n_fsqr: case n_fsin: case n_fcos: case n_fpeek: case n_ielem: case n_felem:
        return pure(e.a);
    case n_ielem2: case n_felem2:
        return pure(e.a) && pure(views[e.b].extra);
    case n_iadd: case n_isub: case n_imul: case n_idiv: case n_imod: case n_iand: case n_ior:
    case n_ieor: case n_ilsl: case n_ilsr: case n_iasr: case n_ieq: case n_ine: case n_igt: case n_ilt:
    case n_ige: case n_ile: case n_feq: case n_fne: case n_fgt: case n_flt: case n_fge: case n_fle:
    case n_fadd: case n_fsub: case n_fmul: case n_fdiv: case n_fpow:
        return pure(e.a) && pure(e.b);
    default:
        return false;
    }
}

// Makes the form of the statement at `start`; false when it has none (yet: an unresolved name in
// it is resolved when the general path runs it, so a few tries are made).
[[gnu::noinline]] bool decode_store(waddr start) {
    if (general_path_only) return false;
    std::uint32_t index = start & (store_form_count - 1);
    store_form& f = store_forms[index];
    store_rest& rest = store_rests[index];
    if (rest.tried == start && rest.tries >= max_tries) return false;
    if (f.position == null_addr && rest.tried == null_addr) used_stores.push_back(index);
    if (rest.tried != start) {
        rest.tried = start;
        rest.tries = 0;
    }
    f.position = null_addr;
    if (pool_full()) {
        forget_fast_forms();
        return decode_store(start);
    }
    kept = true;
    fast_program_end = basicvars.top + end_marker_size;
    std::size_t mark = pool.size();
    auto fail = [&] {
        pool.resize(mark);
        ++rest.tries;
        return false;
    };
    waddr record = get_address(start);
    if (!in_arena(record, variable_record_size)) return fail();
    std::int32_t type = gets32(record + vr_type);
    if (type != vt_intarray && type != vt_floatarray) return fail();
    std::uint32_t size = type == vt_intarray ? 4 : 8;
    waddr d = get32(record + vr_value);
    std::uint32_t dims = in_arena(d, array_descriptor_size) ? get32(d + ad_dimcount) : 0;
    if ((dims != 1 && dims != 2) || !take_view(f.view, record, type, size, dims)) return fail();
    decoder sub{start + 5};
    std::uint32_t subscript = sub.expression();
    if (sub.failed) return fail();
    subscript = sub.as_int(subscript);
    std::uint32_t second = 0;
    std::uint32_t depth = sub.depth;
    waddr after = sub.pos;
    if (dims == 2) {
        if (byte_at(after) != ',') return fail();
        decoder next{after + 1};
        second = next.expression();
        if (next.failed) return fail();
        second = next.as_int(second);
        if (next.depth > depth) depth = next.depth;
        after = next.pos;
    }
    std::uint8_t op = byte_at(after + 1);
    if (byte_at(after) != ')' || (op != '=' && op != tk_pluseq && op != tk_minuseq)) return fail();
    decoder val{after + 2};
    std::uint32_t value = val.expression();
    if (val.failed || val.pos <= after + 2 || !isateol(val.pos)) return fail();
    if (!pure(subscript) || (dims == 2 && !pure(second)) || !pure(value)) return fail();
    if (val.depth > depth) depth = val.depth;
    if (depth > 0xff) return fail();
    f.end = val.pos;
    f.record = record;
    f.subscript = subscript;
    f.offset = 0;
    f.value = value;
    rest.second = second;
    f.dims = std::uint8_t(dims);
    f.op = op;
    f.depth = std::uint8_t(depth);
    f.int_array = type == vt_intarray;
    f.int_value = pool[value].is_int;
    f.shape = store_trees;
    const node& s = pool[subscript];
    const node& v = pool[value];
    bool variable = s.op == n_iload;
    bool offset = (s.op == n_iaddk || s.op == n_isubk) && pool[s.a].op == n_iload;
    bool constant = s.op == n_iconst;
    f.tree_subscript = f.quick = false;
    if (dims == 1 && f.int_array && f.int_value) {
        f.tree_subscript = !variable && !offset && !constant;
        f.quick = !f.tree_subscript;
        if (f.quick) {
            f.subscript = constant ? record : std::uint32_t(pool[variable ? subscript : s.a].k);
            f.mask = constant ? 0u : ~0u;
            f.offset = constant ? std::uint32_t(s.k) : !offset ? 0u
                       : s.op == n_iaddk ? std::uint32_t(s.k) : 0u - std::uint32_t(s.k);
        }
        f.shape = v.op == n_iconst ? store_constant : v.op == n_iload ? store_variable
                  : v.op == n_ielemv ? store_element : store_tree;
        if (f.shape == store_constant || f.shape == store_variable) f.value = std::uint32_t(v.k);
    }
    f.position = start;
    rest.tried = null_addr;
    return true;
}

inline void store_int(waddr e, std::uint32_t x, std::uint8_t op) {
    if (op == '=') put32(e, x);
    else if (op == tk_pluseq) put32(e, get32(e) + x);
    else put32(e, get32(e) - x);
}

// store_tree once its element is known.
[[gnu::noinline]] bool store_tree_value(const store_form& f, waddr e) {
    if (f.depth != 0 && basicvars.operator_top + 4 * f.depth > basicvars.operator_limit) return false;
    nodes = pool.data();
    std::uint32_t x;
    try {
        x = std::uint32_t(ileaf(f.value));
    } catch (const abandon_walk&) {
        return false;
    }
    store_int(e, x, f.op);
    basicvars.current = f.end;
    return true;
}

// The short shapes, once the form is known to be the statement's and its view to hold.
[[gnu::always_inline]] inline bool store_short_at(const store_form& f, std::uint32_t i) {
    if (i >= f.view.count) [[unlikely]] return false;   // the general path reports it
    waddr e = f.view.elements + i * 4;
    std::uint8_t op = f.op;   // read before the store, which the compiler cannot tell from f
    waddr end = f.end;
    std::uint32_t x;
    if (f.shape == store_constant) {
        x = f.value;
    } else if (f.shape == store_variable) {
        x = get32(f.value);
    } else if (f.shape == store_element) {
        // As simple_element reads it; anything unusual goes the way of any other tree.
        const node& n = pool[f.value];
        const element_info& info = views[n.b];
        std::uint32_t j = get32(n.a) + info.extra;
        if (!view_holds(info.view, waddr(n.k)) || j >= info.view.count) [[unlikely]]
            return store_tree_value(f, e);
        x = get32(info.view.elements + j * 4);
    } else {
        return store_tree_value(f, e);
    }
    store_int(e, x, op);
    basicvars.current = end;
    return true;
}

[[gnu::always_inline]] inline bool store_short(const store_form& f) {
    return store_short_at(f, (get32(f.subscript) & f.mask) + f.offset);
}

// A short shape whose subscript is a tree.
[[gnu::noinline]] bool store_tree_subscript(const store_form& f) {
    if (f.depth != 0 && basicvars.operator_top + 4 * f.depth > basicvars.operator_limit) return false;
    nodes = pool.data();
    std::uint32_t i;
    try {
        i = std::uint32_t(ileaf(f.subscript));
    } catch (const abandon_walk&) {
        return false;
    }
    return store_short_at(f, i);
}

// The first run of a form, a run after its view has to be taken again, and store_trees. The
// trees are pure, so the form and its view are as they were after the subscript and the value
// have been evaluated.
[[gnu::noinline]] bool store_through_trees(store_form& f) {
    if (f.position != basicvars.current) {
        if (!in_program(basicvars.current) || !decode_store(basicvars.current)) return false;
    }
    // The array is checked before the subscript is evaluated, as the general path checks it.
    if (!view_holds(f.view, f.record) &&
        !take_view(f.view, f.record, f.int_array ? vt_intarray : vt_floatarray, f.int_array ? 4 : 8, f.dims))
        return false;
    if (f.quick) return store_short(f);
    if (f.tree_subscript) return store_tree_subscript(f);
    if (f.depth != 0 && basicvars.operator_top + 4 * f.depth > basicvars.operator_limit) return false;
    nodes = pool.data();
    try {
        // Each subscript is checked before the next is evaluated; the general path reports a bad one.
        std::uint32_t i = std::uint32_t(ileaf(f.subscript));
        if (i >= f.view.count) return false;
        if (f.dims == 2) {
            std::uint32_t j = std::uint32_t(ileaf(store_rests[&f - store_forms].second));
            if (j >= f.view.columns) return false;
            i = i * f.view.columns + j;
        }
        if (f.int_array) {
            std::uint32_t x = f.int_value ? std::uint32_t(ileaf(f.value))
                                          : std::uint32_t(to_int(fval(f.value)));
            store_int(f.view.elements + i * 4, x, f.op);
        } else {
            double x = f.int_value ? double(ileaf(f.value)) : fval(f.value);
            waddr e = f.view.elements + i * 8;
            if (f.op == '=') putdouble(e, x);
            else if (f.op == tk_pluseq) putdouble(e, getdouble(e) + x);
            else putdouble(e, getdouble(e) - x);
        }
    } catch (const abandon_walk&) {
        return false;
    }
    basicvars.current = f.end;
    return true;
}

}  // namespace

bool fast_element_store() {
    store_form& f = store_forms[basicvars.current & (store_form_count - 1)];
    if (f.position == basicvars.current && view_holds(f.view, f.record)) [[likely]] {
        if (f.quick) [[likely]] return store_short(f);
        if (f.tree_subscript) return store_tree_subscript(f);
    }
    return store_through_trees(f);
}

bool fast_expression_slow(fast_number& out) {
    waddr position = basicvars.current;
    if (!in_program(position)) return false;
    slot* s = &slots[position & (slot_count - 1)];
    if (s->position == position && !s->usable && s->tries >= max_tries) return false;   // known not to decode
    if (s->position != position || !s->usable) {
        s = decode_at(position);
        if (s == nullptr) return false;
    }
    return fast_run(*s, out);
}

// The commonest small roots (a variable plus or minus a constant, compared with one: arguments
// and conditions) without the walk's dispatch.
inline std::int32_t iroot(const node& root, std::uint32_t n) {
    static_assert(n_isubk == n_iaddk + 1 && n_ilek == n_iaddk + 7);
    if (root.op >= n_iaddk && root.op <= n_ilek && nodes[root.a].op == n_iload) {
        std::int32_t v = gets32(waddr(nodes[root.a].k));
        switch (root.op) {
        case n_iaddk: return wrap_add(v, root.k);
        case n_isubk: return wrap_sub(v, root.k);
        case n_iandk: return v & root.k;
        case n_ieqk: return truth(v == root.k);
        case n_igtk: return truth(v > root.k);
        case n_iltk: return truth(v < root.k);
        case n_igek: return truth(v >= root.k);
        case n_ilek: return truth(v <= root.k);
        default: break;
        }
    }
    return ival(n);
}

namespace {
bool fast_walk(const fast_slot& s, fast_number& out);
}  // namespace

bool fast_run(const fast_slot& s, fast_number& out) {
    if (s.shape != sh_walk) {
        fast_short(s, out);
        return true;
    }
    return fast_walk(s, out);
}

namespace {

[[gnu::noinline]] bool fast_walk(const fast_slot& s, fast_number& out) {
    if (s.depth != 0 && basicvars.operator_top + 4 * s.depth > basicvars.operator_limit) return false;
    nodes = pool.data();
    const node& root = nodes[s.root];
    try {
        if (root.is_int) {
            out.is_int = true;
            out.i = root.op == n_iconst ? root.k : root.op == n_iload ? gets32(waddr(root.k)) : iroot(root, s.root);
        } else {
            out.is_int = false;
            out.d = fval(s.root);
        }
    } catch (const abandon_walk&) {
        return false;
    }
    basicvars.current = s.position + s.length;
    return true;
}

}  // namespace

// ---- conditions ----

namespace {

// The truth of an integer root, the commonest (a comparison of a variable with a constant or
// with another variable) without making the -1 or 0.
inline bool int_truth(const node& root, std::uint32_t n) {
    static_assert(n_ile == n_ieq + 5 && n_ilek == n_ieqk + 4 && n_inek == n_ieqk + 5);
    if (root.op >= n_ieqk && root.op <= n_inek) {
        // A variable, or one MOD or AND a constant (`I% MOD 3=0`), compared with a constant, as
        // the walk computes it (n_imodk is made only for a constant other than 0 and -1).
        const node& left = nodes[root.a];
        bool plain = left.op == n_iload;
        bool folded = (left.op == n_imodk || left.op == n_iandk) && nodes[left.a].op == n_iload;
        if (!plain && !folded) return iroot(root, n) != 0;
        std::int32_t v = gets32(waddr(plain ? left.k : nodes[left.a].k));
        if (folded) v = left.op == n_imodk ? v % left.k : v & left.k;
        switch (root.op) {
        case n_ieqk: return v == root.k;
        case n_igtk: return v > root.k;
        case n_iltk: return v < root.k;
        case n_igek: return v >= root.k;
        case n_ilek: return v <= root.k;
        default: return v != root.k;
        }
    }
    if (root.op >= n_ieq && root.op <= n_ile && nodes[root.a].op == n_iload && nodes[root.b].op == n_iload) {
        std::int32_t l = gets32(waddr(nodes[root.a].k)), r = gets32(waddr(nodes[root.b].k));
        switch (root.op) {
        case n_ieq: return l == r;
        case n_ine: return l != r;
        case n_igt: return l > r;
        case n_ilt: return l < r;
        case n_ige: return l >= r;
        default: return l <= r;
        }
    }
    if (root.op == n_iload) return gets32(waddr(root.k)) != 0;
    return iroot(root, n) != 0;
}

}  // namespace

int fast_truth(const fast_slot& s) {
    if (s.depth != 0 && basicvars.operator_top + 4 * s.depth > basicvars.operator_limit) return -1;
    nodes = pool.data();
    const node& root = nodes[s.root];
    bool truth;
    try {
        if (root.is_int) {
            truth = int_truth(root, s.root);
        } else {
            double d = fval(s.root);
            truth = std::isnan(d) || std::fabs(d) >= 1.0;   // NaN truncates to the most negative integer
        }
    } catch (const abandon_walk&) {
        return -1;
    }
    basicvars.current = s.position + s.length;
    return truth ? 1 : 0;
}

int fast_condition_slow() {
    fast_number n;
    if (!fast_expression(n)) return -1;
    if (n.is_int) return n.i != 0;
    return std::isnan(n.d) || std::fabs(n.d) >= 1.0;
}

// ---- assignments decoded whole ----

namespace {

enum assignment_kind : std::uint8_t {
    // integer variable, integer or float value; float variable, integer or float value
    a_none, a_iset, a_isetf, a_iadd, a_iaddf, a_isub, a_isubf, a_fseti, a_fset, a_faddi, a_fadd, a_fsubi, a_fsub
};

// The value of an integer root, the commonest without a call.
inline std::int32_t int_root(const node& root, std::uint32_t n) {
    if (root.op == n_iload) return gets32(waddr(root.k));
    if (root.op == n_iconst) return root.k;
    return iroot(root, n);
}

}  // namespace

namespace {

// The operands of fast_assign_pair.
enum pair_operand : std::uint8_t { po_load, po_const, po_addk, po_andk, po_modk };

[[gnu::always_inline]] inline std::uint32_t pair_value(std::uint8_t kind, waddr a, std::int32_t k) {
    switch (kind) {
    case po_load: return get32(a);
    case po_const: return std::uint32_t(k);
    case po_addk: return get32(a) + std::uint32_t(k);
    case po_andk: return get32(a) & std::uint32_t(k);
    default: return std::uint32_t(gets32(a) % k);   // n_imodk: k is neither 0 nor -1
    }
}

}  // namespace

// The same values the walk computes for the pair's tree (both operands read, left first).
void run_fast_pair(const fast_assignment_form& f) {
    std::uint32_t l = pair_value(f.left, f.source, f.k);
    std::uint32_t r = pair_value(f.right, f.source2, f.k2);
    std::uint32_t v;
    switch (f.pair_op) {
    case n_iadd: v = l + r; break;
    case n_isub: v = l - r; break;
    case n_iand: v = l & r; break;
    case n_imul: v = std::uint32_t(checked_mul(std::int32_t(l), std::int32_t(r))); break;
    default: v = l | r; break;
    }
    put32(f.target, v);
    basicvars.current = f.eol != null_addr && (basicvars.trace_flags & fast_trace_steps) ? f.eol : f.next;
}

namespace {

enum float_operand : std::uint8_t { fo_load, fo_const, fo_intload };

[[gnu::always_inline]] inline double float_pair_value(std::uint8_t kind, waddr a, double k) {
    switch (kind) {
    case fo_load: return getdouble(a);
    case fo_const: return k;
    default: return double(gets32(a));
    }
}

}  // namespace

// As run_fast_pair, for a float variable.
void run_fast_float_pair(const fast_assignment_form& f) {
    double l = float_pair_value(f.left, f.source, f.f);
    double r = float_pair_value(f.right, f.source2, f.f2);
    double v;
    switch (f.pair_op) {
    case n_fadd: v = l + r; break;
    case n_fsub: v = l - r; break;
    default: v = l * r; break;
    }
    putdouble(f.target, v);
    basicvars.current = f.eol != null_addr && (basicvars.trace_flags & fast_trace_steps) ? f.eol : f.next;
}

namespace {

bool float_operand_of(std::uint32_t n, std::uint8_t& kind, waddr& a, double& k) {
    const node& e = pool[n];
    if (e.op == n_fload) {
        kind = fo_load;
        a = waddr(e.k);
        return true;
    }
    if (e.op == n_fconst) {
        kind = fo_const;
        k = e.f;
        return true;
    }
    if (e.op == n_itof && pool[e.a].op == n_iload) {
        kind = fo_intload;
        a = waddr(pool[e.a].k);
        return true;
    }
    if (e.op == n_itof && pool[e.a].op == n_iconst) {
        kind = fo_const;
        k = double(pool[e.a].k);
        return true;
    }
    return false;
}

// The kind of a pair's operand `n` (and its variable and constant), or false when it is none.
bool pair_operand_of(std::uint32_t n, std::uint8_t& kind, waddr& a, std::int32_t& k) {
    const node& e = pool[n];
    if (e.op == n_iload) {
        kind = po_load;
        a = waddr(e.k);
        return true;
    }
    if (e.op == n_iconst) {
        kind = po_const;
        k = e.k;
        return true;
    }
    if ((e.op == n_iaddk || e.op == n_isubk || e.op == n_iandk || e.op == n_imodk) && pool[e.a].op == n_iload) {
        kind = e.op == n_iandk ? po_andk : e.op == n_imodk ? po_modk : po_addk;
        a = waddr(pool[e.a].k);
        k = e.op == n_isubk ? std::int32_t(0u - std::uint32_t(e.k)) : e.k;
        return true;
    }
    return false;
}

// The first statement of the line after the one ending at `eol`, as the line step finds it; 0 when
// the step is better taken when the statement runs (at the end of the program, or where the step
// would report an error).
waddr line_after(waddr eol) {
    waddr line = eol + 1;
    if (!in_arena(line, end_marker_size) || is_end_marker(line)) return null_addr;
    std::uint32_t exec = get_exec(line);
    if (exec < 6 || exec >= get_linelen(line)) return null_addr;
    return line + exec;
}

// Where the statement loop goes from `p` through statements that only move it on: ':', the line
// step, the cached jumps of resolved ELSE, WHEN and OTHERWISE, and ENDIF and ENDCASE (to the
// statement after them). It stops before anything it is unsure of, which then runs as usual.
waddr settle(waddr p) {
    for (int hops = 0; hops < 8; ++hops) {
        std::uint8_t b = byte_at(p);
        waddr q;
        if (b == ':') {
            q = p + 1;
        } else if (b == tk_eol) {
            q = line_after(p);
            if (q == null_addr) break;
        } else if (b == tk_else || b == tk_lhelse || b == tk_when || b == tk_otherwise) {
            q = p + 1 + get16(p + 1);
            if (!in_arena(q, 1)) break;
        } else if (b == tk_endif || b == tk_endcase) {
            q = p + 1;
            if (!isateol(q)) break;
            if (byte_at(q) == ':') ++q;
            if (byte_at(q) == tk_eol) {
                q = line_after(q);
                if (q == null_addr) break;
            }
        } else {
            break;
        }
        p = q;
    }
    return p;
}

}  // namespace

bool run_fast_assignment(const fast_assignment_form& f) {
    if (f.kind == fast_assign_pair) {
        run_fast_pair(f);
        return true;
    }
    if (f.kind == fast_assign_float_pair) {
        run_fast_float_pair(f);
        return true;
    }
    if (f.depth != 0 && basicvars.operator_top + 4 * f.depth > basicvars.operator_limit) return false;
    nodes = pool.data();
    const node& root = nodes[f.root];
    waddr a = f.target;
    try {
        switch (f.kind) {
        case a_iset: put32(a, std::uint32_t(int_root(root, f.root))); break;
        case a_iadd: {
            std::uint32_t v = std::uint32_t(int_root(root, f.root));
            put32(a, get32(a) + v);
            break;
        }
        case a_isub: {
            std::uint32_t v = std::uint32_t(int_root(root, f.root));
            put32(a, get32(a) - v);
            break;
        }
        case a_isetf: put32(a, std::uint32_t(to_int(fval(f.root)))); break;
        case a_iaddf: {
            std::uint32_t v = std::uint32_t(to_int(fval(f.root)));
            put32(a, get32(a) + v);
            break;
        }
        case a_isubf: {
            std::uint32_t v = std::uint32_t(to_int(fval(f.root)));
            put32(a, get32(a) - v);
            break;
        }
        case a_fseti: putdouble(a, double(int_root(root, f.root))); break;
        case a_faddi: {
            double v = double(int_root(root, f.root));
            putdouble(a, getdouble(a) + v);
            break;
        }
        case a_fsubi: {
            double v = double(int_root(root, f.root));
            putdouble(a, getdouble(a) - v);
            break;
        }
        case a_fset: putdouble(a, fval(f.root)); break;
        case a_fadd: {
            double v = fval(f.root);
            putdouble(a, getdouble(a) + v);
            break;
        }
        case a_fsub: {
            double v = fval(f.root);
            putdouble(a, getdouble(a) - v);
            break;
        }
        default: return false;
        }
    } catch (const abandon_walk&) {
        return false;
    }
    basicvars.current = f.eol != null_addr && (basicvars.trace_flags & fast_trace_steps) ? f.eol : f.next;
    return true;
}

// Decodes the assignment at current (its variable and operator as the statement handlers read
// them) and runs it; false when it cannot be decoded, now or (after a few tries, while its
// references are being resolved) ever.
bool fast_assignment_slow() {
    if (general_path_only) return false;
    waddr position = basicvars.current;
    if (!in_program(position)) return false;
    fast_assignment_form& f = fast_assignments[position & (fast_assignment_count - 1)];
    if (f.position == position && f.tries >= max_tries) return false;
    if (f.position != position) {
        if (f.position == null_addr) used_assignments.push_back(position & (fast_assignment_count - 1));
        f = fast_assignment_form{};
        f.position = position;
    }
    if (pool_full()) {
        forget_fast_forms();
        return fast_assignment_slow();
    }
    auto never = [&] {
        f.tries = max_tries;
        return false;
    };
    std::uint8_t token = byte_at(position);
    waddr target;
    waddr op_at;
    bool int_target;
    if (token == tk_staticvar) {
        std::uint32_t index = byte_at(position + 1);
        if (index >= std::uint32_t(static_var_count)) return never();
        target = static_value(int(index));
        op_at = position + 2;
        int_target = true;
    } else if (token == tk_intvar || token == tk_floatvar) {
        int_target = token == tk_intvar;
        target = get_address(position);
        if (!in_arena(target, int_target ? 4 : 8)) return never();
        op_at = position + 5;
    } else {
        return never();
    }
    std::uint8_t op = byte_at(op_at);
    if (op != '=' && op != tk_pluseq && op != tk_minuseq) return never();
    std::size_t mark = pool.size();
    decoder d{op_at + 1};
    std::uint32_t root = d.expression();
    kept = true;
    if (d.failed || d.pos <= op_at + 1 || d.depth > 0xff || !isateol(d.pos) || !pure(root)) {
        pool.resize(mark);
        ++f.tries;
        return false;
    }
    bool int_value = pool[root].is_int;
    std::uint8_t kind = op == '=' ? a_iset : op == tk_pluseq ? a_iadd : a_isub;
    if (!int_value) kind = std::uint8_t(kind + 1);
    if (!int_target) kind = std::uint8_t(kind + (a_fseti - a_iset));
    f.kind = kind;
    f.root = root;
    f.depth = std::uint8_t(d.depth);
    f.target = target;
    // The statement loop's way on from the statement's end through what only moves it on is
    // taken here once, as the lines cannot change while the form is kept. TRACE, which shows
    // lines and jumps, goes on from the end instead.
    waddr plain = byte_at(d.pos) == ':' ? d.pos + 1 : d.pos;
    f.next = settle(d.pos);
    if (f.next != plain) f.eol = d.pos;
    // The shapes that need no walk: the same stores the walk would make, from the same reads.
    const node& e = pool[root];
    if (int_target && int_value && d.depth == 0) {
        if (op == '=' && e.op == n_iload) {
            f.kind = fast_assign_shift;
            f.source = waddr(e.k);
        } else if (op == '=' && (e.op == n_iaddk || e.op == n_isubk) && pool[e.a].op == n_iload) {
            f.kind = fast_assign_shift;
            f.source = waddr(pool[e.a].k);
            f.k = e.op == n_iaddk ? e.k : std::int32_t(0u - std::uint32_t(e.k));
        } else if (op != '=' && e.op == n_iconst) {
            f.kind = fast_assign_shift;
            f.source = target;
            f.k = op == tk_pluseq ? e.k : std::int32_t(0u - std::uint32_t(e.k));
        } else if (op == '=' && (e.op == n_iadd || e.op == n_isub || e.op == n_iand || e.op == n_ior || e.op == n_imul) &&
                   pair_operand_of(e.a, f.left, f.source, f.k) && pair_operand_of(e.b, f.right, f.source2, f.k2)) {
            f.kind = fast_assign_pair;
            f.pair_op = e.op;
        } else if (op == '=' && pair_operand_of(root, f.left, f.source, f.k)) {
            f.kind = fast_assign_pair;   // one operand: OR 0
            f.right = po_const;
            f.k2 = 0;
            f.pair_op = n_ior;
        }
    } else if (!int_target && !int_value && d.depth == 0 && op == '=' &&
               (e.op == n_fadd || e.op == n_fsub || e.op == n_fmul) &&
               float_operand_of(e.a, f.left, f.source, f.f) && float_operand_of(e.b, f.right, f.source2, f.f2)) {
        f.kind = fast_assign_float_pair;
        f.pair_op = e.op;
    }
    fast_program_end = basicvars.top + end_marker_size;
    if (f.kind == fast_assign_shift) {
        put32(f.target, get32(f.source) + std::uint32_t(f.k));
        basicvars.current = f.eol != null_addr && (basicvars.trace_flags & fast_trace_steps) ? f.eol : f.next;
        return true;
    }
    return run_fast_assignment(f);
}

bool fast_constant(waddr position, fast_number& value, waddr& end) {
    if (pool_full()) return false;
    std::size_t mark = pool.size();
    decoder d{position};
    std::uint32_t root = d.expression();
    bool known = false;
    if (!d.failed && d.pos > position) {
        const node& e = pool[root];
        const node* operand = e.op == n_ineg || e.op == n_fneg ? &pool[e.a] : nullptr;
        if (e.op == n_iconst) {
            value = {true, e.k, 0.0};
            known = true;
        } else if (e.op == n_fconst) {
            value = {false, 0, e.f};
            known = true;
        } else if (e.op == n_ineg && operand->op == n_iconst && operand->k != INT32_MIN) {
            value = {true, -operand->k, 0.0};
            known = true;
        } else if (e.op == n_fneg && operand->op == n_fconst) {
            value = {false, 0, -operand->f};
            known = true;
        }
        end = d.pos;
    }
    pool.resize(mark);
    return known;
}

void keep_fast_forms() {
    kept = true;
    fast_program_end = basicvars.top + end_marker_size;
}

void forget_fast_forms() {
    note_array_change();
    forget_call_forms();
    if (!kept) return;
    kept = false;
    ++fast_generation;
    for (std::uint32_t index : used) slots[index] = slot{};
    used.clear();
    for (std::uint32_t index : used_assignments) fast_assignments[index] = fast_assignment_form{};
    used_assignments.clear();
    for (std::uint32_t index : used_stores) {
        store_forms[index] = store_form{};
        store_rests[index] = store_rest{};
    }
    used_stores.clear();
    pool.clear();
    views.clear();
    fast_program_end = 0;
}
