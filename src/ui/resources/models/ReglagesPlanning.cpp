/*
 * Keeps the resources chosen for a planning in an indexed record table and carries them, with the
 * first set of days and the room options, to and from a stream of blocks. Adding and removing
 * build the same kind of row from the base, so that the index key can be worked out again from a
 * kind and a number. The stream identifies resources by ident; loading turns these back into
 * numbers and passes each row through the ordinary adding, which recomputes grouping and ranks.
 * The table has to be created before rows can be added, and loading does this itself.
 */
#include "ui/resources/models/ReglagesPlanning.h"

#include <array>
#include <cstring>
#include <exception>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "model/courses/Ressources.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Flux.h"
#include "ui/kit/models/Blocs.h"

namespace brevanor {

namespace {

constexpr std::int32_t rpIndex = 1;
constexpr std::int32_t rpPrefixeBloc = 4;

// The days of a base: 0 to its number of days less 1, all visible; 0 to 5 and 6 without day.
TJoursPlanning rpJoursDeBase(TNetBase* base) {
  // A base of 5 days gives first day 0, last day 4 and 5 visible.
  const std::int32_t n = static_cast<std::int32_t>(GrilleDeBase(base).NombreJours);
  return n == 0 ? TJoursPlanning{0, 5, 6} : TJoursPlanning{0, n - 1, n};
}

void rpEcrire32(std::uint8_t* p, std::uint32_t v) {
  // Least significant byte first, whatever the machine's own order: 0x01020304 goes out as 04 03
  // 02 01. rpLire32 is its exact inverse.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t rpLire32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

// A row as the stream holds it: the kinds and the resources' idents.
struct TLigneLue {
  std::uint8_t Genre = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreOrigine = 0;
  std::uint32_t IdentOrigine = 0;
};

// The stream's record, read whole before anything is taken.
struct TReglagesLus {
  std::int32_t PremierJour = 0, DernierJour = 0, NombreJours = 0;
  std::vector<TLigneLue> Lignes;
  std::uint8_t OptionsSalles = 0;
};

bool rpLireEntier(TBVStreamInfo& blocs, std::int32_t& valeur) {
  std::array<std::uint8_t, 4> o{};
  if (!blocs.LireBloc(o.data(), 4)) return false;
  valeur = static_cast<std::int32_t>(rpLire32(o.data()));
  return true;
}

// Fills only the local record, so a failure at any block leaves the settings object untouched. The
// blocks are read in the order EcrireReglagesPlanning writes them: three day values, the row
// count, the rows, the options.
bool rpLireRecord(platform::TFlux& flux, TReglagesLus& lus) {
  TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&flux, false);
  TBVStreamInfo blocs(*f);
  std::int32_t nombre = 0;
  if (!rpLireEntier(blocs, lus.PremierJour) || !rpLireEntier(blocs, lus.DernierJour) ||
      !rpLireEntier(blocs, lus.NombreJours) || !rpLireEntier(blocs, nombre))
    return false;
  const auto jour = [](std::int32_t j) { return j >= 0 && j <= 6; };
  if (!jour(lus.PremierJour) || !jour(lus.DernierJour) || lus.PremierJour > lus.DernierJour ||
      lus.NombreJours < 1 || lus.NombreJours > 7)
    return false;
  // Each row is a block of its own; the count is bounded by the bytes left.
  const std::int64_t reste = flux.Taille() - flux.Position();
  // Tested before the reserve, so that a corrupt count cannot ask for a huge allocation. A row
  // takes 4 + 24 = 28 bytes: with 100 bytes left, 3 rows pass and 4 (112 bytes) are refused. The
  // product is made in 64 bits and cannot overflow.
  if (nombre < 0 || static_cast<std::int64_t>(nombre) * (rpPrefixeBloc + TailleLigneReglagesPlanning) > reste)
    return false;
  lus.Lignes.reserve(static_cast<std::size_t>(nombre));
  for (std::int32_t i = 0; i < nombre; ++i) {
    std::array<std::uint8_t, TailleLigneReglagesPlanning> o{};
    if (!blocs.LireBloc(o.data(), TailleLigneReglagesPlanning)) return false;
    // Offsets 8 and 20 hold the ranks as they were when written; they are passed over because
    // adding the row computes them again.
    lus.Lignes.push_back(TLigneLue{o[0], rpLire32(&o[4]), o[12], rpLire32(&o[16])});
  }
  return blocs.LireBloc(&lus.OptionsSalles, 1);
}

}  // namespace

TReglagesPlanning::~TReglagesPlanning() { LibererRessourcesPlanning(); }

void TReglagesPlanning::InitialiserReglagesPlanning() {
  Jours = rpJoursDeBase(Base);
  JourChoisiPlanning = 0;
  OptionsSallesPlanning = SallesPlanningGroupes | SallesPlanningDesGroupes | SallesPlanningSimples;
}

void TReglagesPlanning::InitialiserReglagesPlanning2() { Jours2 = rpJoursDeBase(Base); }

void TReglagesPlanning::CreerRessourcesPlanning() {
  // A former table is destroyed first, so a second call empties the choice instead of leaking it.
  LibererRessourcesPlanning();
  TypeQo::CreerTable(Table, -1, static_cast<std::int32_t>(sizeof(TypeRessourcePlanning)), 1);
  // The table pointer also addresses the buffer of the current record, so the columns below are
  // declared as places within that buffer.
  auto* l = static_cast<TypeRessourcePlanning*>(Table);
  TypeQo::DeclarerIndex(Table, rpIndex, 4, 1);
  // The column order sets the order of the rows: grouping kind and rank first, then chosen kind
  // and rank. Ranks serve rather than numbers, which makes the rows of a kind follow its name
  // index.
  TypeQo::DeclarerColonneIndex(Table, rpIndex, 1, &l->Genre, 1, &ComparerOctet);
  TypeQo::DeclarerColonneIndex(Table, rpIndex, 2, &l->Rang, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(Table, rpIndex, 3, &l->GenreOrigine, 1, &ComparerOctet);
  TypeQo::DeclarerColonneIndex(Table, rpIndex, 4, &l->RangOrigine, 4, &ComparerCardinal);
}

void TReglagesPlanning::LibererRessourcesPlanning() {
  if (Table != nullptr) TypeQo::DetruireTable(Table);
  // Null is how the other methods recognise that there is no table.
  Table = nullptr;
}

// Builds the whole row for a chosen resource. The row is reset only after the refusals, so on
// false the caller's row is unchanged.
bool TReglagesPlanning::Ligne(std::uint8_t genre, std::uint32_t numero, TypeRessourcePlanning& ligne) const {
  if (genre > RessourcePlanningSalle || numero == 0 || !ExisteRessource(Base, genre, numero)) return false;
  if (genre == RessourcePlanningProfesseur && NombreSimultaneRessource(Base, genre, numero) >= 2) return false;
  ligne = {};
  ligne.GenreOrigine = genre;
  ligne.NumeroOrigine = numero;
  ligne.RangOrigine = RangRessource(Base, genre, numero);
  ligne.Genre = genre;
  ligne.Numero = numero;
  if (genre == RessourcePlanningPartie) {
    ligne.Genre = RessourcePlanningClasse;
    ligne.Numero = TAccesPartiesDeClasse::GetClasse(Base, numero);
  } else if (genre == RessourcePlanningSalle) {
    // Room 12 whose outermost group is 3 gives Numero 3 and NumeroOrigine 12; a root of 0 means no
    // group, and the room stays its own grouping.
    if (const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(Base, numero); racine != 0) ligne.Numero = racine;
  }
  // Has to come after the grouping is settled, as both the kind and the number may have changed.
  ligne.Rang = RangRessource(Base, ligne.Genre, ligne.Numero);
  return true;
}

bool TReglagesPlanning::AjouterRessourcePlanning(std::uint8_t genre, std::uint32_t numero) {
  TypeRessourcePlanning ligne;
  if (Table == nullptr || !Ligne(genre, numero, ligne)) return false;
  TypeQo::EmpilerPosition(Table);
  const bool ajoute = TypeQo::AjouterDepuisTampon(Table, &ligne) != 0;
  TypeQo::DepilerPosition(Table);
  return ajoute;
}

bool TReglagesPlanning::RetirerRessourcePlanning(std::uint8_t genre, std::uint32_t numero) {
  TypeRessourcePlanning ligne;
  if (Table == nullptr || !Ligne(genre, numero, ligne)) return false;
  // The key is placed in the table's own buffer for the search, overwriting the current record
  // there; the position is therefore pushed before and popped after.
  TypeQo::EmpilerPosition(Table);
  *static_cast<TypeRessourcePlanning*>(Table) = ligne;
  const std::uint32_t p = TypeQo::Chercher(Table, rpIndex);
  bool retire = false;
  // A position within the table does not prove a match, so the row found is compared on the four
  // index columns before it is deleted.
  if (p != 0 && p <= TypeQo::NombreArticles(Table)) {
    const std::uint32_t n = TypeQo::ArticleCourant(Table);
    const auto* trouve = static_cast<const TypeRessourcePlanning*>(TypeQo::ArticleEnPlace(Table, n));
    if (trouve != nullptr && trouve->Genre == ligne.Genre && trouve->Rang == ligne.Rang &&
        trouve->GenreOrigine == ligne.GenreOrigine && trouve->RangOrigine == ligne.RangOrigine)
      retire = TypeQo::Supprimer(Table, n);
  }
  TypeQo::DepilerPosition(Table);
  return retire;
}

std::vector<TypeRessourcePlanning> TReglagesPlanning::RessourcesPlanning() const {
  std::vector<TypeRessourcePlanning> r;
  if (Table == nullptr) return r;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(Table); ++p) {
    // Positions count from 1 up to and including the number of rows.
    const std::uint32_t n = TypeQo::ArticleALaPosition(Table, p, rpIndex);
    if (const auto* l = static_cast<const TypeRessourcePlanning*>(TypeQo::ArticleEnPlace(Table, n))) r.push_back(*l);
  }
  return r;
}

bool TReglagesPlanning::EcrireReglagesPlanning(platform::TFlux* flux) const {
  if (flux == nullptr) return true;
  try {
    TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(flux, false);
    TBVStreamInfo blocs(*f);
    const auto entier = [&](std::uint32_t v) {
      std::array<std::uint8_t, 4> o{};
      rpEcrire32(o.data(), v);
      return blocs.EcrireBloc(o.data(), 4);
    };
    // The rows in storage order.
    std::vector<TypeRessourcePlanning> lignes;
    // The rows are gathered before anything is written because their count precedes them. Without
    // a table the count is 0. Storage order is enough, since loading puts each row back through
    // the index.
    if (Table != nullptr) {
      TypeQo::EmpilerPosition(Table);
      for (bool ok = TypeQo::Premier(Table, 0); ok; ok = TypeQo::Suivant(Table, 0))
        lignes.push_back(*static_cast<const TypeRessourcePlanning*>(Table));
      TypeQo::DepilerPosition(Table);
    }
    if (!entier(static_cast<std::uint32_t>(Jours.PremierJour)) || !entier(static_cast<std::uint32_t>(Jours.DernierJour)) ||
        !entier(static_cast<std::uint32_t>(Jours.NombreJours)) || !entier(static_cast<std::uint32_t>(lignes.size())))
      return false;
    for (const TypeRessourcePlanning& l : lignes) {
      std::array<std::uint8_t, TailleLigneReglagesPlanning> o{};
      o[0] = l.Genre;
      // The number is replaced by the resource's ident, which loading looks up in the base to find
      // the number again. The bytes between the fields (1 to 3 and 13 to 15) stay 0.
      rpEcrire32(&o[4], IdentRessource(Base, l.Genre, l.Numero));
      rpEcrire32(&o[8], l.Rang);
      o[12] = l.GenreOrigine;
      rpEcrire32(&o[16], IdentRessource(Base, l.GenreOrigine, l.NumeroOrigine));
      rpEcrire32(&o[20], l.RangOrigine);
      if (!blocs.EcrireBloc(o.data(), TailleLigneReglagesPlanning)) return false;
    }
    return blocs.EcrireBloc(&OptionsSallesPlanning, 1);
  } catch (const std::exception&) {
    // Part of the record may already be in the stream at this point.
    return false;
  }
}

bool TReglagesPlanning::LireReglagesPlanning(platform::TFlux* flux) {
  if (flux == nullptr) return true;
  TReglagesLus lus;
  try {
    if (!rpLireRecord(*flux, lus)) return false;
  } catch (const std::exception&) {
    return false;
  }
  // Jours2 and JourChoisiPlanning are not in the record and keep their values.
  Jours.PremierJour = lus.PremierJour;
  Jours.DernierJour = lus.DernierJour;
  Jours.NombreJours = lus.NombreJours;
  // A record without rows thus replaces the previous choice with an empty table.
  CreerRessourcesPlanning();
  for (const TLigneLue& l : lus.Lignes) {
    // The grouping kind is checked, but the row is rebuilt from its origin alone: a room that has
    // since moved to another group is filed under the new one.
    if (l.Genre > RessourcePlanningSalle || l.GenreOrigine > RessourcePlanningSalle) continue;
    const std::uint32_t numero = NumeroRessourceDIdent(Base, l.GenreOrigine, l.IdentOrigine);
    if (numero != 0) (void)AjouterRessourcePlanning(l.GenreOrigine, numero);  // a refused row is left out
  }
  // Unknown bits are dropped: 13 (8 + 4 + 1) becomes 5.
  OptionsSallesPlanning = lus.OptionsSalles & (SallesPlanningGroupes | SallesPlanningDesGroupes | SallesPlanningSimples);
  return true;
}

}  // namespace brevanor
