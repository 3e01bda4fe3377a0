/*
 * Answers questions about academies and holiday zones from two constant tables, linked by the zone
 * number held in each academy row. An academy's number is its row position plus one, so the order
 * of the rows is part of the data. Searches by name, including the one for the base's main
 * establishment, go through NumeroAcademieDeNom and yield such a number, or 0.
 */
#include "model/reference/year/Academies.h"

#include "core/services/ChaineUnicode.h"
#include "model/reference/Etablissements.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

// Inserting or moving a row renumbers the academies after it. Shorter department lists are filled
// with zeros, but Toulouse uses all seven places and has no closing 0, so a reader must also stop
// at the array's size.
constexpr std::array<TypeAcademie, NombreAcademies> academiesTable{{
    {"Aix-Marseille", 2, {4, 5, 13, 84}},
    {"Amiens", 2, {2, 60, 80}},
    {"Besançon", 2, {25, 39, 70, 90}},
    {"Bordeaux", 3, {24, 33, 40, 47, 64}},
    {"Caen", 1, {14, 50, 61}},
    {"Clermont-Ferrand", 1, {3, 15, 43, 63}},
    {"Corse", 4, {20}},
    {"Créteil", 3, {77, 93, 94}},
    {"Dijon", 2, {21, 58, 71, 89}},
    {"Grenoble", 1, {7, 26, 38, 73, 74}},
    {"Guadeloupe", 5, {971}},
    {"Guyane", 7, {973}},
    {"Lille", 2, {59, 62}},
    {"Limoges", 2, {19, 23, 87}},
    {"Lyon", 1, {1, 42, 69}},
    {"Martinique", 6, {972}},
    {"Mayotte", 9, {976}},
    {"Montpellier", 1, {11, 30, 34, 48, 66}},
    {"Nancy-Metz", 1, {54, 55, 57, 88}},
    {"Nantes", 1, {44, 49, 53, 72, 85}},
    {"Nice", 2, {6, 83}},
    {"Nouvelle Calédonie", 10, {988}},
    {"Orléans-Tours", 2, {18, 28, 36, 37, 41}},
    {"Paris", 3, {75}},
    {"Poitiers", 2, {16, 17, 79, 86}},
    {"Polynésie française", 11, {987}},
    {"Reims", 2, {8, 10, 51, 52}},
    {"Rennes", 1, {22, 29, 35, 56}},
    {"Réunion", 8, {974, 978}},
    {"Rouen", 2, {27, 76}},
    {"St Pierre et Miquelon", 12, {975}},
    {"Strasbourg", 2, {67, 68}},
    {"Toulouse", 1, {9, 12, 31, 32, 46, 65, 81}},
    {"Versailles", 3, {78, 91, 92, 95}},
    {"Wallis et Futuna", 13, {986}},
}};

// The position is the zone number, so zone 4 gives "Corse". Some labels differ from the academy's
// name, such as "Calédonie" for "Nouvelle Calédonie".
constexpr std::array<std::string_view, NombreZonesAcademie> academiesZones{
    "",          "A",        "B",       "C",         "Corse",     "Guadeloupe",       "Martinique",
    "Guyane",    "Réunion",  "Mayotte", "Calédonie", "Polynésie", "StPierreMiquelon", "WallisFutuna"};

std::string academiesAscii(std::string_view texte) {
  std::string ascii;
  TChaineUnicode::DepuisUTF8(texte, CP_USASCII, ascii);
  return ascii;
}

}  // namespace

std::span<const TypeAcademie, NombreAcademies> Academies() { return academiesTable; }

const TypeAcademie* Academie(std::uint32_t numero) {
  // Testing for 0 first keeps numero - 1 from wrapping around.
  return numero >= 1 && numero <= NombreAcademies ? &academiesTable[numero - 1] : nullptr;
}

std::string_view LibelleZone(std::uint8_t zone) { return zone < academiesZones.size() ? academiesZones[zone] : ""; }

std::string LibelleZoneAcademie(std::uint32_t numero) {
  const TypeAcademie* a = Academie(numero);
  if (a == nullptr) return {};
  // Academy 1 is in zone 2 and gives "B"; academy 22 is in zone 10 and gives its name, "Nouvelle
  // Calédonie", not the zone label.
  return a->Zone >= 1 && a->Zone <= 3 ? std::string(LibelleZone(a->Zone)) : std::string(a->Nom);
}

std::uint8_t ZoneAcademie(std::uint32_t numero) {
  const TypeAcademie* a = Academie(numero);
  return a != nullptr ? a->Zone : 0;
}

std::uint32_t NumeroAcademieDeNom(std::string_view nom) {
  const std::string cherche = academiesAscii(nom);
  // Both sides go through the same conversion, so "besancon" finds "Besançon", number 3. The first
  // match in table order is returned.
  for (std::uint32_t n = 1; n <= NombreAcademies; ++n)
    if (platform::ComparerNomsAscii(cherche, academiesAscii(academiesTable[n - 1].Nom)) == 0) return n;
  return 0;
}

std::uint32_t NumeroAcademiePrincipale(TNetBase* base) {
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  return principal == 0 ? 0 : NumeroAcademieDeNom(TEtablissement::GetAcademie(base, principal));
}

}  // namespace brevanor
