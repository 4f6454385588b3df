/*
 * Deals out first names from two in-memory lists, walking through whichever list the caller asks
 * for instead of drawing at random on each call. The randomness comes from ShuffleList, which
 * reorders both lists in place. Both getters go through NextOf and advance the same cursor, so a
 * call for one list also moves the place in the other. Without a shuffle beforehand, the names
 * come out in the order written here.
 */
#include "game/texts/random_ai_name_manager.h"

#include <vector>

#include "gameplay_kit/helpers/list_extensions.h"

namespace {

using Names = std::vector<std::string_view>;

// clang-format off
Names s_nameList = {
    "Aaron", "Abby", "Ada", "Adam", "Adrian", "Aisha", "Alan", "Alba", "Albert", "Alex", "Alice", "Alma", "Amber",
    "Amir", "Amy", "Ana", "Andre", "Angela", "Anita", "Anton", "April", "Archie", "Arjun", "Arthur", "Ashley", "Astrid",
    "Audrey", "Ava", "Barbara", "Barry", "Beatriz", "Bella", "Bernard", "Beth", "Bianca", "Bill", "Bonnie", "Boris",
    "Brenda", "Brian", "Bruno", "Caleb", "Camila", "Carl", "Carmen", "Carol", "Casey", "Cecilia", "Charlie", "Chen",
    "Chloe", "Chris", "Clara", "Claude", "Colin", "Connor", "Cora", "Craig", "Daisy", "Dan", "Darius", "David", "Dawn",
    "Dean", "Delia", "Dennis", "Diego", "Dora", "Doug", "Dylan", "Ed", "Edith", "Elena", "Eli", "Ella", "Elliot",
    "Elsa", "Emil", "Emma", "Eric", "Erin", "Ethan", "Eva", "Ezra", "Faith", "Farah", "Felix", "Fern", "Finn", "Fiona",
    "Flora", "Frank", "Fred", "Freya", "Gabriel", "Gail", "Gary", "Gemma", "George", "Gina", "Glen", "Gloria", "Grace",
    "Greg", "Greta", "Gus", "Hana", "Hank", "Harriet", "Harry", "Hassan", "Hazel", "Hector", "Heidi", "Helen", "Henry",
    "Holly", "Hugo", "Ian", "Ida", "Igor", "Imani", "Ines", "Iris", "Isaac", "Isla", "Ivan", "Ivy", "Jack", "Jamal",
    "James", "Jane", "Jasper", "Javier", "Jean", "Jenny", "Jerome", "Jill", "Joan", "Joel", "Jonas", "Jorge", "Joy",
    "Juan", "Judy", "Julia", "June", "Kai", "Karen", "Karim", "Kate", "Keith", "Ken", "Kira", "Kofi", "Lara", "Lars",
    "Laura", "Leah", "Leo", "Leon", "Liam", "Lily", "Linda", "Lola", "Louis", "Lucia", "Luke", "Luna", "Mabel", "Malik",
    "Marco", "Maria", "Mark", "Marta", "Mason", "Max", "Maya", "Mei", "Mia", "Milo", "Mina", "Molly", "Nadia", "Naomi",
    "Nate", "Neil", "Nell", "Nico", "Nina", "Noah", "Nora", "Olga", "Olive", "Oliver", "Omar", "Oscar", "Otto", "Owen",
    "Pablo", "Paige", "Paul", "Pearl", "Pedro", "Penny", "Peter", "Phoebe", "Piper", "Priya", "Quinn", "Rachel",
    "Rafael", "Ralph", "Ravi", "Ray", "Rita", "Robin", "Rosa", "Ross", "Ruby", "Ruth", "Ryan", "Sam", "Sara", "Scott",
    "Sean", "Simon", "Sofia", "Stan", "Stella", "Tara", "Ted", "Tess", "Theo", "Tina", "Toby", "Tom", "Troy", "Uma",
    "Ursula", "Vera", "Vince", "Viola", "Wade", "Walter", "Wanda", "Wendy", "Will", "Xavier", "Yara", "Yuki", "Zach",
    "Zane", "Zara", "Zoe"};

// Kept apart from the first list so that a caller can ask for names from this one alone. Like the
// first, it is not const, because shuffling rearranges the entries themselves. It must keep at
// least one name, since NextOf divides by the list's size.
Names s_nameListRestricted = {
    "Abel", "Abigail", "Adele", "Agnes", "Ahmed", "Aiden", "Aiko", "Alfie", "Alfred", "Alicia", "Alison", "Alvin",
    "Amara", "Amelia", "Amos", "Anders", "Andrea", "Angus", "Anika", "Annie", "Ariel", "Arlo", "Arnold", "Asha",
    "Aubrey", "August", "Aurora", "Austin", "Axel", "Basil", "Beau", "Becky", "Benny", "Bertha", "Betty", "Blake",
    "Blanca", "Bobby", "Brady", "Bridget", "Brooke", "Bryce", "Callum", "Calvin", "Cara", "Carla", "Carlos", "Cassie",
    "Cedric", "Celia", "Chad", "Cindy", "Claire", "Clark", "Cleo", "Clive", "Cody", "Conrad", "Curtis", "Cyrus",
    "Dalia", "Damon", "Dana", "Dante", "Darcy", "Debbie", "Derek", "Dexter", "Dominic", "Donna", "Doris", "Drew",
    "Duncan", "Earl", "Eddie", "Edgar", "Edna", "Edwin", "Eileen", "Elias", "Elise", "Ellen", "Elmer", "Eloise",
    "Emily", "Enzo", "Ernest", "Esme", "Esther", "Eugene", "Evan", "Evelyn", "Fabian", "Fatima", "Faye", "Felipe",
    "Fergus", "Floyd", "Frances", "Frida", "Gavin", "Gerald", "Gideon", "Gilbert", "Ginny", "Gordon", "Graham", "Grant",
    "Gwen", "Hailey", "Hamish", "Hannah", "Hans", "Harold", "Harper", "Harvey", "Hattie", "Heather", "Herman", "Hilda",
    "Hiro", "Homer", "Hope", "Howard", "Hubert", "Ibrahim", "Ilse", "Imogen", "Ingrid", "Irene", "Irma", "Isabel",
    "Ismael", "Jacob", "Janet", "Jared", "Jasmine", "Jason", "Jeff", "Jesse", "Jin", "Joanna", "Jody", "Jordan",
    "Josie", "Joyce", "Jude", "Julian", "Justin", "Kamal", "Karl", "Katya", "Keiko", "Kelly", "Kenji", "Kevin", "Kim",
    "Kirk", "Kyle", "Lana", "Lance", "Layla", "Lena", "Leslie", "Lewis", "Lidia", "Lionel", "Lisa", "Logan", "Lorna",
    "Lottie", "Lucas", "Lucy", "Luis", "Lydia", "Mae", "Maggie", "Manuel", "Marcel", "Margot", "Marina", "Martin",
    "Mateo", "Matilda", "Maud", "Megan", "Melvin", "Micah", "Miguel", "Miles", "Millie", "Miriam", "Mona", "Morgan",
    "Murray", "Nancy", "Naveen", "Ned", "Nelson", "Nigel", "Nikita", "Noel", "Norman", "Odette", "Olaf", "Opal", "Orla",
    "Orson", "Otis", "Paloma", "Pascal", "Patty", "Paula", "Percy", "Petra", "Philip", "Pilar", "Polly", "Poppy",
    "Quentin", "Ramon", "Reed", "Reggie", "Rene", "Rhea", "Rhys", "Riley", "Roger", "Roland", "Rory", "Rowan", "Roy",
    "Rufus", "Sadie", "Sally", "Sanjay", "Sasha", "Selma", "Seth", "Sheila", "Sidney", "Silas", "Sonia", "Stuart",
    "Susan", "Sylvia", "Tamara", "Tanya", "Tariq", "Thea", "Tilly", "Timothy", "Tomas", "Trevor", "Trudy", "Tyler",
    "Ulric", "Una", "Valerie", "Vernon", "Vicky", "Vivian", "Wallace", "Warren", "Wesley", "Willa", "Winnie", "Xena",
    "Yasmin", "Yvonne", "Zelda"};
// clang-format on

/// One cursor serves both lists, so it can stand past the end of the shorter one.
std::size_t s_currentIndex = 0;

// Reads the entry under the cursor and leaves the cursor on the one after it. Before any shuffle,
// a first call on the main list gives "Aaron" and moves the cursor to 1; a call on the restricted
// list then gives "Abigail", and "Abel" is passed over for that round. The list must not be empty.
std::string_view NextOf(const Names& names) {
    // The cursor may have been left by the longer list, so it is checked against this one before
    // use. With the cursor at 7 and a list of 5, the index becomes 0 and the walk starts over.
    const std::size_t index = s_currentIndex < names.size() ? s_currentIndex : 0;
    // The modulo brings the cursor back to the start after the last entry: in a list of 5, index 4
    // gives (4 + 1) % 5 = 0, while index 2 gives 3.
    s_currentIndex = (index + 1) % names.size();
    // Uses the saved index, as the cursor has already moved on.
    return names[index];
}

}  // namespace

// Reorders both lists but leaves the cursor where it is, so the next name comes from the same
// position in the new order, not necessarily from the top.
void RandomAINameManager::ShuffleList(int newSeed) {
    // Has to come before the shuffles for the seed to have a say in them. Zero and negative values
    // leave the generator in its current state.
    if (newSeed > 0) engine::Random::InitState(newSeed);
    VNGameplay::ListExtensions::Shuffle(s_nameList);
    VNGameplay::ListExtensions::Shuffle(s_nameListRestricted);
}

// The view points at a string literal, so it stays valid after later calls and shuffles, which
// move only the views in the list.
std::string_view RandomAINameManager::GetRandomName() {
    return NextOf(s_nameList);
}

// Shares its progress with GetRandomName, so mixing the two calls skips entries in both lists.
std::string_view RandomAINameManager::GetRandomNameRestricted() {
    return NextOf(s_nameListRestricted);
}
