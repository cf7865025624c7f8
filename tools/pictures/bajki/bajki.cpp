// The children's picture set: its 56 scenes in order, each with the seed of
// its random numbers.
#include "bajki.h"
#include "scenes.h"

using namespace bajki;

// Pairs each scene with a fixed seed, so a picture's place in the set is just its row here. Seeds
// are written out, not computed from the index: counting from 1, the first 28 are 1000 plus the
// position (penguins, 28th, has 1028) and the rest 2000 plus it (safari, 29th, has 2029). When
// reordering, move the whole pair, or a scene gets another's random numbers. More than
// pictures_per_set rows will not compile, while missing rows at the end are filled from empty
// initialisers, without a scene named here. Being const, the table is visible to other source
// files only through an earlier extern declaration.
const picture_recipe bajki_pictures[pictures_per_set] = {
    {outdoor::farm, 1001}, {outdoor::sea, 1002}, {building_site, 1003}, {outdoor::forest, 1004},
    {outdoor::space, 1005}, {outdoor::train, 1006}, {outdoor::circus, 1007}, {outdoor::winter, 1008},
    {outdoor::bus_stop, 1009}, {outdoor::beach, 1010}, {outdoor::dinosaurs, 1011}, {outdoor::balloons, 1012},
    {outdoor::bath_time, 1013}, {outdoor::jungle, 1014}, {outdoor::city, 1015}, {outdoor::fire_engine, 1016},
    {outdoor::pirates, 1017}, {outdoor::tractor_farm, 1018}, {outdoor::zoo, 1019}, {outdoor::playground, 1020},
    {outdoor::birthday, 1021}, {outdoor::unicorn, 1022}, {outdoor::bees, 1023}, {outdoor::aquarium, 1024},
    {outdoor::balloon_fest, 1025}, {outdoor::treehouse, 1026}, {outdoor::owl_night, 1027}, {outdoor::penguins, 1028},
    {more::safari, 2029}, {more::library, 2030}, {more::fairy_house, 2031}, {more::dragon_scene, 2032},
    {more::gnomes, 2033}, {more::bakery, 2034}, {more::band, 2035}, {more::pond, 2036},
    {more::autumn, 2037}, {more::market, 2038}, {more::lighthouse_scene, 2039}, {vegetable_garden, 2040},
    {swimming_pool, 2041}, {more::kitchen, 2042}, {more::toy_shop, 2043}, {more::knight_scene, 2044},
    {more::cat_family, 2045}, {more::dog_park, 2046}, {more::hen_house, 2047}, {vet, 2048},
    {rainy_day, 2049}, {more::carousel_scene, 2050}, {more::airport, 2051}, {skiing, 2052},
    {football_match, 2053}, {more::camping, 2054}, {more::desert, 2055}, {more::picnic, 2056},
};
