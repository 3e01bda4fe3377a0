/*
 * Publishes the values of alternation, calendar and school-year orders as order parameters. Each
 * constructor only stores its values in members, cutting texts to their field width on the way.
 * Construire then runs the base class step and writes the members into the parameters, at the
 * indexes declared in the property tables. A table, its setters and their indexes therefore form
 * one contract and have to change together.
 */
#include "model/reference/year/OrdresAlternancesCalendriers.h"

#include "containers/ArraysValeurs.h"
#include "model/orders/Genres.h"

namespace brevanor {

namespace {

// The last number of a row is the index that Construire passes to the setter. The unit and the
// array order share this table, so both publish the year under the same name and index.
constexpr TProprieteDeclaree genreAnneeProprietes[] = {{"_GenreAnnee", "Integer", tkInteger, nullptr, true, 0}};
// Each row's type goes with its setter: SetChaine for STRING, SetCardinal for CARDINAL, SetInt64
// for Int64.
constexpr TProprieteDeclaree creerAlternanceProprietes[] = {
    {"Code", "STRING", tkLString, nullptr, true, 0},
    {"Numerateur", "CARDINAL", tkInteger, nullptr, true, 1},
    {"_ChoixFrequence", "CARDINAL", tkInteger, nullptr, true, 2},
    {"_DomaineAlternance", "Int64", tkInt64, nullptr, true, 3},
};
constexpr TProprieteDeclaree codeAlternanceProprietes[] = {{"Code", "STRING", tkLString, nullptr, true, 0}};
// _Modele is declared Integer and Rang CARDINAL, so they go through SetEntier and SetCardinal
// although both members are unsigned.
constexpr TProprieteDeclaree creerCalendrierProprietes[] = {
    {"Libelle", "STRING", tkLString, nullptr, true, 0},
    {"_Modele", "Integer", tkInteger, nullptr, true, 1},
    {"Rang", "CARDINAL", tkInteger, nullptr, true, 2},
};
constexpr TProprieteDeclaree libelleCalendrierProprietes[] = {{"Libelle", "STRING", tkLString, nullptr, true, 0}};

}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreDBReseauUnitaireModifierGenreAnnee, TOrdreDBReseauUnitaire, ::brevanor::TClasse,
                           genreAnneeProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreDBReseauTableauModifierGenreAnnee, TOrdreDBReseauTableau, ::brevanor::TClasse,
                           genreAnneeProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TCustomOrdreCreerAlternance, TOrdreDBReseauCreation, ::brevanor::TClasse,
                           creerAlternanceProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TCustomOrdreModifierCodeAlternance, TOrdreDBReseauUnitaire, ::brevanor::TClasse,
                           codeAlternanceProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TCustomOrdreCreerCalendrier, TOrdreDBReseauCreation, ::brevanor::TClasse,
                           creerCalendrierProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TCustomOrdreModifierLibelleCalendrier, TOrdreDBReseauUnitaire, ::brevanor::TClasse,
                           libelleCalendrierProprietes)

std::string TexteCoupe(std::string_view texte, std::uint32_t largeur) {
  // The buffer has one element more than the width, so a width of 3 takes 4. Writing and reading
  // back as a short text gives exactly what a field of that width would keep.
  std::string tampon(largeur + 1u, '\0');
  EcrireTexteCourt(tampon.data(), largeur, texte);
  return LireTexteCourt(tampon.data());
}

TOrdreDBReseauUnitaireModifierGenreAnnee::TOrdreDBReseauUnitaireModifierGenreAnnee(TNetQo* table, std::uint8_t mode,
                                                                                   std::uint32_t genreAnnee)
    : TOrdreDBReseauUnitaire(table, mode), GenreAnnee(genreAnnee) {}

void TOrdreDBReseauUnitaireModifierGenreAnnee::Construire() {
  // The base step comes first, because parameters are set only on a constructed order; every
  // Construire here keeps that order.
  TOrdreDBReseauUnitaire::Construire();
  // The cast matches the Integer type declared for an unsigned member.
  SetEntier(0, static_cast<std::int32_t>(GenreAnnee));
}

// The arguments do not follow the unit form: the positions come first and the table last.
TOrdreDBReseauTableauModifierGenreAnnee::TOrdreDBReseauTableauModifierGenreAnnee(TArrayOfNumero* positions,
                                                                                 std::uint8_t mode,
                                                                                 std::uint32_t genreAnnee,
                                                                                 TNetQo* table)
    : TOrdreDBReseauTableau(positions, table, mode), GenreAnnee(genreAnnee) {}

void TOrdreDBReseauTableauModifierGenreAnnee::Construire() {
  TOrdreDBReseauTableau::Construire();
  SetEntier(0, static_cast<std::int32_t>(GenreAnnee));
}

// The frequency choice comes before the numerator here, but the numerator is published first, at
// index 1. Both are unsigned integers, so the compiler would not notice a swap.
TCustomOrdreCreerAlternance::TCustomOrdreCreerAlternance(TNetQo* table, std::string_view code, std::uint8_t mode,
                                                         const TypeDomaineHebdomadaire& semaines,
                                                         std::uint32_t choixFrequence, std::uint32_t numerateur)
    : TOrdreDBReseauCreation(table, mode),
      Code(TexteCoupe(code, LargeurCodeAlternance)),
      Semaines(semaines),
      ChoixFrequence(choixFrequence),
      Numerateur(numerateur) {}

void TCustomOrdreCreerAlternance::Construire() {
  TOrdreDBReseauCreation::Construire();
  SetChaine(0, Code);
  SetCardinal(1, Numerateur);
  SetCardinal(2, ChoixFrequence);
  // The week set travels as one integer, so the receiver has to convert it back to a set.
  SetInt64(3, TMethodesDomaine::VersInt64(Semaines));
}

// The cut happens before the order is built: "ABCD" is kept and published as "ABC".
TCustomOrdreModifierCodeAlternance::TCustomOrdreModifierCodeAlternance(TNetQo* table, std::string_view code,
                                                                       std::uint8_t mode)
    : TOrdreDBReseauUnitaire(table, mode), Code(TexteCoupe(code, LargeurCodeAlternance)) {}

void TCustomOrdreModifierCodeAlternance::Construire() {
  TOrdreDBReseauUnitaire::Construire();
  SetChaine(0, Code);
}

// The rank comes before the model here, while Construire publishes the model at 1 and the rank at
// 2; both have the same type, so mind the order in calls.
TCustomOrdreCreerCalendrier::TCustomOrdreCreerCalendrier(TNetQo* table, std::string_view libelle, std::uint8_t mode,
                                                         std::uint32_t rang, std::uint32_t modele)
    : TOrdreDBReseauCreation(table, mode),
      Libelle(TexteCoupe(libelle, LargeurLibelleCalendrier)),
      Rang(rang),
      Modele(modele) {}

void TCustomOrdreCreerCalendrier::Construire() {
  TOrdreDBReseauCreation::Construire();
  SetChaine(0, Libelle);
  SetEntier(1, static_cast<std::int32_t>(Modele));
  SetCardinal(2, Rang);
}

// Uses the same width as the creation order, so a label has one limit whether it is given at
// creation or later.
TCustomOrdreModifierLibelleCalendrier::TCustomOrdreModifierLibelleCalendrier(TNetQo* table, std::string_view libelle,
                                                                             std::uint8_t mode)
    : TOrdreDBReseauUnitaire(table, mode), Libelle(TexteCoupe(libelle, LargeurLibelleCalendrier)) {}

void TCustomOrdreModifierLibelleCalendrier::Construire() {
  TOrdreDBReseauUnitaire::Construire();
  SetChaine(0, Libelle);
}

}  // namespace brevanor
