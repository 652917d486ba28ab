/*
 * Holds the built-in library tables for both modes: for each mode, a type table and a slot table,
 * plus the lists and flag sets both modes share. Row i of a slot table gives the five value slots
 * of entry i in the matching type table, so the two tables must keep the same order and length.
 * The prompt of a List or Flag slot is also the name under which MercLists or MercFlags keeps its
 * entries, so renaming one means renaming the other. Each table ends with a sentinel: a null name,
 * a flag of 0, or a row of kEnd.
 */
#include "area/library/library_defaults.h"

namespace {
// An unused slot: an empty prompt with kind -1, unlike kEnd, whose prompt is null.
constexpr SlotType kNone = {"", -1};
// Only the final row of a slot table is made of these; the null prompt is what marks the end of
// the table.
constexpr SlotType kEnd = {nullptr, -1};

// A plain number that the user types in; the prompt is shown beside the value.
constexpr SlotType Word(const char* prompt) { return {prompt, WORD_TYPE}; }
// The prompt names a list in MercLists, for example "spell", whose entries turn the stored number
// into a name.
constexpr SlotType List(const char* prompt) { return {prompt, LIST_TYPE}; }
// The prompt names a flag set in MercFlags, for example "cont-flags", whose bits are offered as
// named choices.
constexpr SlotType Flag(const char* prompt) { return {prompt, FLAG_TYPE}; }
}  // namespace

// The 19 Merc types. Their numbers have gaps (5, 8, 9, ...) because each is the game's item-type
// number, not a position in the table.
const DataType MercDefault[] = {
    {"light", 1},       {"scroll", 2},  {"wand", 3},    {"staff", 4},       {"weapon", 5},
    {"treasure", 8},    {"armor", 9},   {"potion", 10}, {"furniture", 12},  {"trash", 13},
    {"container", 15},  {"drink", 17},  {"key", 18},    {"food", 19},       {"money", 20},
    {"boat", 22},       {"npc_corpse", 23},             {"fountain", 25},   {"pill", 26},
    {nullptr, 0},
};

// Each row is tagged with its type name so that it can be checked against MercDefault; a row added
// or dropped here shifts every later type onto the wrong slots.
const SlotRow MercSlots[] = {
    /* light */ {kNone, kNone, Word("hours"), kNone, kNone},
    /* scroll */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    /* wand */ {Word("level"), Word("max-charges"), Word("charges"), List("spell"), kNone},
    /* staff */ {Word("level"), Word("max-charges"), Word("charges"), List("spell"), kNone},
    /* weapon */ {kNone, kNone, kNone, List("weapon-type"), kNone},
    /* treasure */ {kNone, kNone, kNone, kNone, kNone},
    /* armor */ {kNone, kNone, kNone, kNone, kNone},
    /* potion */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    /* furniture */ {kNone, kNone, kNone, kNone, kNone},
    /* trash */ {kNone, kNone, kNone, kNone, kNone},
    /* container */ {Word("weight-ttl"), Flag("cont-flags"), Word("key-vnum"), kNone, kNone},
    /* drink */ {Word("max-amount"), Word("curr-amount"), List("liquid"), Flag("drink-flags"), kNone},
    /* key */ {kNone, kNone, kNone, kNone, kNone},
    /* food */ {Word("hours-full"), kNone, kNone, Word("poison-flag"), kNone},
    // The gold amount is a plain number with a prompt but no kind.
    /* money */ {{"gold", -1}, kNone, kNone, kNone, kNone},
    /* boat */ {kNone, kNone, kNone, kNone, kNone},
    /* npc_corpse */ {kNone, kNone, kNone, kNone, kNone},
    /* fountain */ {kNone, kNone, kNone, kNone, kNone},
    /* pill */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    {kEnd, kEnd, kEnd, kEnd, kEnd},
};

// The same types as MercDefault with the same numbers, plus portal (27), which makes 20.
const DataType QXDefault[] = {
    {"light", 1},       {"scroll", 2},  {"wand", 3},    {"staff", 4},       {"weapon", 5},
    {"treasure", 8},    {"armor", 9},   {"potion", 10}, {"furniture", 12},  {"trash", 13},
    {"container", 15},  {"drink", 17},  {"key", 18},    {"food", 19},       {"money", 20},
    {"boat", 22},       {"npc_corpse", 23},             {"fountain", 25},   {"pill", 26},
    {"portal", 27},     {nullptr, 0},
};

// This table matches MercSlots except for three rows: weapon slot 0 and armor slot 3 are "spells"
// words, and there is an extra portal row of four words.
const SlotRow QXSlots[] = {
    /* light */ {kNone, kNone, Word("hours"), kNone, kNone},
    /* scroll */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    /* wand */ {Word("level"), Word("max-charges"), Word("charges"), List("spell"), kNone},
    /* staff */ {Word("level"), Word("max-charges"), Word("charges"), List("spell"), kNone},
    /* weapon */ {Word("spells"), kNone, kNone, List("weapon-type"), kNone},
    /* treasure */ {kNone, kNone, kNone, kNone, kNone},
    /* armor */ {kNone, kNone, kNone, Word("spells"), kNone},
    /* potion */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    /* furniture */ {kNone, kNone, kNone, kNone, kNone},
    /* trash */ {kNone, kNone, kNone, kNone, kNone},
    /* container */ {Word("weight-ttl"), Flag("cont-flags"), Word("key-vnum"), kNone, kNone},
    /* drink */ {Word("max-amount"), Word("curr-amount"), List("liquid"), Flag("drink-flags"), kNone},
    /* key */ {kNone, kNone, kNone, kNone, kNone},
    /* food */ {Word("hours-full"), kNone, kNone, Word("poison-flag"), kNone},
    /* money */ {{"gold", -1}, kNone, kNone, kNone, kNone},
    /* boat */ {kNone, kNone, kNone, kNone, kNone},
    /* npc_corpse */ {kNone, kNone, kNone, kNone, kNone},
    /* fountain */ {kNone, kNone, kNone, kNone, kNone},
    /* pill */ {Word("level"), List("spell"), List("spell"), List("spell"), kNone},
    /* portal */ {Word("dest. vnum"), Word("curr. value"), Word("max. value"), Word("orig. vnum"), kNone},
    {kEnd, kEnd, kEnd, kEnd, kEnd},
};

// The attack names, numbered 0 to 12 in order, serve as the "weapon-type" list.
const ListConv MercAttacks[] = {
    {"hit", 0},    {"slice", 1}, {"stab", 2},   {"slash", 3},  {"whip", 4},
    {"claw", 5},   {"blast", 6}, {"pound", 7},  {"crush", 8},  {"grep", 9},
    {"bite", 10},  {"pierce", 11},              {"suction", 12},
    {nullptr, 0},
};

// Alphabetical, then the breath and special attacks, then the empty spell.
// "identify" and "shocking grasp" share 53: a look-up by number finds
// "identify", the earlier one.
const ListConv MercSpells[] = {
    {"acid blast", 70},
    {"armor", 1},
    {"bless", 3},
    {"blindness", 4},
    {"burning hands", 5},
    {"call lightning", 6},
    {"cause critical", 63},
    {"cause light", 62},
    {"cause serious", 64},
    {"change sex", 82},
    {"charm person", 7},
    {"chill touch", 8},
    {"colour spray", 10},
    {"continual light", 57},
    {"control weather", 11},
    {"create food", 12},
    {"create rose", 511},
    {"create spring", 80},
    {"create water", 13},
    {"cure blindness", 14},
    {"cure critical", 15},
    {"cure disease", 501},
    {"cure light", 16},
    {"cure poison", 43},
    {"cure serious", 61},
    {"curse", 17},
    {"detect evil", 18},
    {"detect hidden", 44},
    {"detect invis", 19},
    {"detect magic", 20},
    {"detect poison", 21},
    {"dispel evil", 22},
    {"dispel magic", 59},
    {"earthquake", 23},
    {"enchant weapon", 24},
    {"energy drain", 25},
    {"faerie fire", 72},
    {"faerie fog", 73},
    {"fireball", 26},
    {"flamestrike", 65},
    {"fly", 56},
    {"gate", 83},
    {"giant strength", 39},
    {"harm", 27},
    {"heal", 28},
    {"heat metal", 516},
    {"holy word", 506},
    {"identify", 53},
    {"infravision", 77},
    {"invisibility", 29},
    {"know alignment", 58},
    {"lightning bolt", 30},
    {"locate object", 31},
    {"magic missile", 32},
    {"mass invis", 69},
    {"pass door", 74},
    {"poison", 33},
    {"protection evil", 34},
    {"refresh", 81},
    {"remove curse", 35},
    {"sanctuary", 36},
    {"shield", 67},
    {"shocking grasp", 53},
    {"sleep", 38},
    {"stone skin", 66},
    {"summon", 40},
    {"teleport", 2},
    {"ventriloquate", 41},
    {"weaken", 68},
    {"word of recall", 42},
    {"acid breath", 200},
    {"fire breath", 201},
    {"frost breath", 202},
    {"gas breath", 203},
    {"lightning breath", 204},
    {"general purpose", 205},
    {"high explosive", 206},
    {"''", 0},
    {nullptr, 0},
};

// The liquids, numbered 0 to 15 in order, serve as the "liquid" list used by drink slot 2.
const ListConv MercDrinks[] = {
    {"water", 0},
    {"beer", 1},
    {"red wine", 2},
    {"ale", 3},
    {"dark ale", 4},
    {"whisky", 5},
    {"lemonade", 6},
    {"firebreather", 7},
    {"local specialty", 8},
    {"slime mold juice", 9},
    {"milk", 10},
    {"tea", 11},
    {"coffee", 12},
    {"blood", 13},
    {"salt water", 14},
    {"coke", 15},
    {nullptr, 0},
};

// These names must equal the prompts of the List slots: "weapon-type" for weapons, "spell" for
// scrolls, wands, staves, potions and pills, and "liquid" for drinks.
const ListItemInfo MercLists[] = {
    {"weapon-type", MercAttacks},
    {"spell", MercSpells},
    {"liquid", MercDrinks},
    {nullptr, nullptr},
};

// Each value is a single bit, which is the only kind AddFlag will accept. A value of 0 would end
// the set early.
const PromptFlags MercContainerFlags[] = {
    {1, "closeable"},
    {2, "pickproof"},
    {4, "closed"},
    {8, "locked"},
    {0, nullptr},
};

// Drink slot 3 uses this set, which has one bit.
const PromptFlags MercDrinkFlags[] = {
    {1, "poisoned"},
    {0, nullptr},
};

// These names must equal the Flag prompts: "cont-flags" is container slot 1, and "drink-flags" is
// drink slot 3.
const FlagPromptInfo MercFlags[] = {
    {"cont-flags", MercContainerFlags},
    {"drink-flags", MercDrinkFlags},
    {nullptr, nullptr},
};
