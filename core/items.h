// The item catalogue and the string-to-count inventories.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace core {

using Inventory = std::map<std::string, int>;

enum ItemKind : int {
    KindFood = 0,
    KindSweet = 1,
    KindMedicine = 2,
    KindSoap = 3,
    KindSitter = 4,
    KindDrink = 5,
    KindSeed = 6,
    KindCrop = 7,
    KindFeed = 8,
    KindTool = 9,
    KindMaterial = 10,
};

struct ItemDef {
    const char* id;
    int kind;
    int price;  // 0 = not sold in the shop
    double satiety;
    double fun;
    double weight;
    double hydration;
};

constexpr int kItemCap = 999999999;
// The most coins the purse holds; every payout stops there.
constexpr int64_t kCoinCap = 2000000000;

const ItemDef* itemTable(int* count);
const ItemDef* findItem(std::string_view id);
int countOf(const Inventory& inv, const std::string& id);
bool takeItem(Inventory& inv, const std::string& id);
// Adds n (may be negative); the sum is taken in 64 bits and kept within the cap.
void addItem(Inventory& inv, const std::string& id, long long n);
int itemSellValue(std::string_view id);

}  // namespace core
