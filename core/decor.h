// The decor catalogue: every piece that can stand in a room, and the small
// predicates that sort piece ids into kinds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/house.h"

namespace core {

struct DecorDef {
    const char* id;
    int mount;   // 0 wall, 1 ceiling, 2 floor, 3 rug, 4 animal
    int width;   // room pixels
    int height;
    int price;   // shop price in coins; 0 = not sold in the shop
    int prize;   // 0 none, 1 prize, 2 rare prize
};

enum Mount { kWall = 0, kCeiling = 1, kFloor = 2, kRug = 3, kAnimal = 4 };

const DecorDef* decorTable(int* count);
const DecorDef* findDecor(std::string_view id);

bool isPony(std::string_view id);
bool isDog(std::string_view id);
bool isGym(std::string_view id);
bool isHobby(std::string_view id);
bool isSeat(std::string_view id);
bool isTable(std::string_view id);
bool isLamp(std::string_view id);
bool isPlayground(std::string_view id);
bool isToy(std::string_view id);
bool chestOnly(std::string_view id);
bool craftOnly(std::string_view id);

// Sitting height in pixels of a seat; 0 for anything else.
int seatHeight(std::string_view id);

int toysIn(const std::vector<Placed>& pieces);
// Animal pieces that are not farm animals: the house pets and the ponies.
int companionsIn(const std::vector<Placed>& pieces);

// A piece that can only be won: no shop price, not an animal, not barred.
bool prizeOnly(const DecorDef& row);
// A piece the decor prize roll can give at some luck.
bool inPrizePool(const DecorDef& row);

// Coins for selling one piece; never below the piece's craft floor (the
// lowest sale value when a recipe makes it).
int decorSellValue(std::string_view id);
// The same with the craft floor given.
int decorSellValue(std::string_view id, int craftFloor);

// The decor prize for a luck value and two uniform numbers in [0, 1);
// empty when nothing is won.
std::string rollDecorPrize(double luck, double roll, double pick);

}  // namespace core
