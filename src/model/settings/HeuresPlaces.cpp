/*
 * Keeps the start and end time of each place of the day, with texts and display flags, and the
 * names of the day's sequences, in a TypeInfosBase record. Table functions work on the bare entry
 * table; the place accessors of a record first check PasParJour, then go through them. Record
 * setters hand AppliquerReglage three things: whether nothing changes, how to build the order and
 * how to write in place. ModifierHeuresPlaces and ReinitialiserSequences chain those setters and
 * stop at the first refusal. The tables must be sized first; the reading steps do so for the
 * times.
 */
#include "model/settings/HeuresPlaces.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "model/orders/OrdresParametres.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/InfosBase.h"
#include "platform/Texte.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {

namespace {

using THpEntree = TypeInfosBase::TLibelleHoraire;

// Whether the index lies below the size: one outside asserts in a debug build.
bool hpIndiceValide(std::size_t indice, std::size_t taille) { return IndiceReglageValide(indice, taille); }

// The entry of edge B, place P of the table; nil outside (asserted).
const THpEntree* hpEntree(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place) {
  // The edge is tested first: the short circuit keeps table[bord] from being indexed with a bad
  // edge.
  if (!hpIndiceValide(bord, table.size()) || !hpIndiceValide(place, table[bord].size())) return nullptr;
  return &table[bord][place];
}
THpEntree* hpEntree(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place) {
  // Casting const away is allowed here because the table came in as non-const; the checks stay in
  // one place.
  return const_cast<THpEntree*>(hpEntree(std::as_const(table), bord, place));
}

// The entry of a record's place: within PasParJour and the allocated table.
const THpEntree* hpEntreeInfos(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place) {
  // The sum is made in std::size_t so that the + 1 cannot wrap. A table still longer than the grid
  // is cut off here: its surplus entries do not count as places.
  if (!hpIndiceValide(place, std::size_t{infos.PasParJour} + 1)) return nullptr;
  return hpEntree(infos.LibellesHoraires, bord, place);
}

// The sequence S of a record: within SequencesParJour and the allocated table.
const TypeInfosBase::TSequence* hpSequence(const TypeInfosBase& infos, std::uint32_t sequence) {
  // Both bounds are needed, since the grid can change before AllouerSequences resizes the table to
  // it.
  if (!hpIndiceValide(sequence, infos.SequencesParJour()) || !hpIndiceValide(sequence, infos.Sequences.size()))
    return nullptr;
  return &infos.Sequences[sequence];
}

// The first place of the afternoon, in the half-board record.
std::int32_t hpDebutApresMidi(const TypeInfosBase& infos) { return DebutApresMidi(infos.DemiPension); }

// The length of a step as a date-time: the sequence length shared among its steps, else the
// step's minutes.
double hpDureePas(const TypeInfosBase& infos) {
  // A sequence of one hour (1/24) cut into 4 steps gives 1/96, that is 15 minutes. A zero,
  // negative or non-finite length, or no step in a sequence, falls back on MinutesParPas, where 15
  // / 1440.0 gives the same 1/96.
  const double sequence = infos.DureeSequence();
  if (infos.PasParSequence() > 0 && sequence > 0 && std::isfinite(sequence)) return sequence / infos.PasParSequence();
  return infos.MinutesParPas / 1440.0;
}

// The last place the place-time orders write: the end of the day (its tables hold PasParJour + 1
// entries).
std::uint32_t hpDernierePlaceOrdres(const TypeInfosBase& infos) { return infos.PasParJour; }

// Reads a whole number surrounded by blanks or tabs. A failure clears ok and success never sets it
// again, so one flag can gather several calls.
std::int32_t hpEntier(std::string_view texte, bool& ok) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed by hand.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  std::int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  // The end pointer must reach the end of the text, so "8h" fails although its 8 was read; a
  // number too large for 32 bits fails through the error code.
  ok = ok && !texte.empty() && erreur == std::errc() && fin == texte.data() + texte.size();
  return v;
}

// Each time is written back onto itself through SetHeureTable, whose side effect is wanted: it
// rebuilds the text.
void hpTablesDepuisHeures(TNetBaseZoK*, TypeInfosBase& infos) {
  AllouerHeuresPlaces(infos);
  for (std::uint32_t bord = 0; bord < 2; ++bord)
    for (std::uint32_t place = 0; place <= infos.PasParJour; ++place)
      SetHeureTable(infos.LibellesHoraires, bord, place, infos.LibellesHoraires[bord][place].Heure);
}

void hpHeuresDepuisTextes(TNetBaseZoK*, TypeInfosBase& infos) {
  // Sizing comes first because the recalculation stops at the end of a short table. Entries added
  // here have no text and come out as time 0 with the text of midnight.
  AllouerHeuresPlaces(infos);
  RecalculerHeuresDepuisTextes(infos);
}

}  // namespace

// ---------------------------------------------------------------------------
// The entry table

std::string TexteHeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place) {
  const THpEntree* e = hpEntree(table, bord, place);
  return e != nullptr ? e->Libelle : std::string();
}

// A result of 0.0 is ambiguous: it is midnight as well as the answer for an entry outside the
// table.
double HeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place) {
  const THpEntree* e = hpEntree(table, bord, place);
  return e != nullptr ? e->Heure : 0.0;
}

bool IndicateurHeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place,
                          std::uint32_t indicateur) {
  const THpEntree* e = hpEntree(table, bord, place);
  return e != nullptr && hpIndiceValide(indicateur, e->Affichage.size()) && e->Affichage[indicateur] != 0;
}

void SetTexteHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, std::string_view texte) {
  // Only the text changes; Heure keeps its old value until RecalculerHeuresDepuisTextes reads the
  // text back.
  if (THpEntree* e = hpEntree(table, bord, place)) e->Libelle = platform::PremiersCaracteres(texte, 6);
}

void SetHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, double heure) {
  if (THpEntree* e = hpEntree(table, bord, place)) {
    // The time is stored whole, date part included, while the text shows only the time of day.
    // Writing both here keeps them in step.
    e->Heure = heure;
    e->Libelle = FormaterHeure(heure);
  }
}

void SetIndicateurHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, bool valeur,
                             std::uint32_t indicateur) {
  THpEntree* e = hpEntree(table, bord, place);
  if (e != nullptr && hpIndiceValide(indicateur, e->Affichage.size())) e->Affichage[indicateur] = valeur ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Texts and times

std::string FormaterHeure(double heure) {
  // A non-finite time is shown as midnight rather than passed on to the conversion. For example
  // 0.34375 is 495 minutes, hence 8 hours and 15 minutes, padded to "08" and "15".
  const std::int32_t minutes = std::isfinite(heure) ? TCustomTime::TempsEnMinutes(heure) : 0;
  // Gives exactly two digits, which holds only for values from 0 to 99.
  const auto deux = [](std::int32_t v) { return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; };
  return deux(minutes / 60) + SeparateurHeure + deux(minutes % 60);
}

std::string TexteAvecSeparateurHeure(std::string_view texte) {
  std::string copie(texte);
  // The replacement goes by position, whatever character stands there, so the hours must already
  // take two characters, as in "08h15".
  if (copie.size() >= 3) copie[2] = SeparateurHeure;
  return copie;
}

THeuresMinutes DecomposerTexteHeure(std::string_view texte, std::int32_t heuresDefaut, std::int32_t minutesDefaut) {
  const std::string coupe = platform::PremiersCaracteres(texte, 6);
  const std::string_view t = coupe;
  const std::size_t separateur = t.find(SeparateurHeure);
  const std::string_view heures = separateur == std::string_view::npos ? t : t.substr(0, separateur);
  // Without a separator the minutes are "0", so "8" reads as 8 hours and 0 minutes; the next line
  // gives the same result for a text that ends at its separator.
  std::string_view minutes = separateur == std::string_view::npos ? std::string_view("0") : t.substr(separateur + 1);
  if (minutes.empty()) minutes = "0";
  bool ok = true;
  // Both calls share ok, so one bad half discards the other: hours "x" with minutes "15" give the
  // two defaults, never 15 minutes alone.
  const THeuresMinutes lu{hpEntier(heures, ok), hpEntier(minutes, ok)};
  return ok ? lu : THeuresMinutes{heuresDefaut, minutesDefaut};
}

double HeureDepuisTexte(const TypeInfosBase::TLibelleHoraire& entree) {
  if (entree.Libelle.empty()) return 0.0;
  const THeuresMinutes hm = DecomposerTexteHeure(entree.Libelle);
  // The range is checked on each half, so 24 hours or 60 minutes gives 0.0 instead of rolling
  // over. A valid 8 hours 15 becomes 495 / 1440, or 0.34375.
  if (hm.Heures < 0 || hm.Heures > 23 || hm.Minutes < 0 || hm.Minutes > 59) return 0.0;
  return (hm.Heures * 60 + hm.Minutes) / 1440.0;
}

void CompleterTextesHeures(TypeInfosBase& infos) {
  // Only the first character is touched, so " 8" at the start becomes "08"; an empty text stays
  // empty and no time changes. The loop ends at the grid or at the table, whichever is shorter.
  for (auto& table : infos.LibellesHoraires)
    for (std::size_t place = 0; place <= infos.PasParJour && place < table.size(); ++place)
      if (!table[place].Libelle.empty() && table[place].Libelle[0] == ' ') table[place].Libelle[0] = '0';
}

void RecalculerHeuresDepuisTextes(TypeInfosBase& infos) {
  for (auto& table : infos.LibellesHoraires)
    for (std::size_t place = 0; place <= infos.PasParJour && place < table.size(); ++place) {
      // The time must be read before the text is rewritten from it. The round trip normalises the
      // text: hours "8" and minutes "5" come back as "08" and "05", while an empty or unreadable
      // text becomes midnight and is no longer empty, which matters to PlaceDepuisHeure.
      table[place].Heure = HeureDepuisTexte(table[place]);
      table[place].Libelle = FormaterHeure(table[place].Heure);
    }
}

void CompleterTextesHeures(TContexteApplication& contexte) {
  if (TypeInfosBase* infos = InfosBases(contexte, -1)) CompleterTextesHeures(*infos);
}

void RecalculerHeuresDepuisTextes(TContexteApplication& contexte) {
  if (TypeInfosBase* infos = InfosBases(contexte, -1)) RecalculerHeuresDepuisTextes(*infos);
}

// ---------------------------------------------------------------------------
// Accessors and setters of a record

// A record's place within PasParJour reads its entry table.
std::string LibelleHeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place) {
  return hpEntreeInfos(infos, bord, place) != nullptr ? TexteHeureTable(infos.LibellesHoraires, bord, place)
                                                      : std::string();
}

double HeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place) {
  return hpEntreeInfos(infos, bord, place) != nullptr ? HeureTable(infos.LibellesHoraires, bord, place) : 0.0;
}

bool IndicateurHeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place,
                          std::uint32_t indicateur) {
  return hpEntreeInfos(infos, bord, place) != nullptr && IndicateurHeureTable(infos.LibellesHoraires, bord, place, indicateur);
}

std::string LibelleSequence(const TypeInfosBase& infos, std::uint32_t sequence) {
  const TypeInfosBase::TSequence* s = hpSequence(infos, sequence);
  return s != nullptr ? s->Libelle : std::string();
}

bool IndicateurSequence(const TypeInfosBase& infos, std::uint32_t sequence, std::uint32_t indicateur) {
  const TypeInfosBase::TSequence* s = hpSequence(infos, sequence);
  return s != nullptr && hpIndiceValide(indicateur, s->Affichage.size()) && s->Affichage[indicateur] != 0;
}

TResultatReglage SetHeurePlace(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t bord,
                               std::uint32_t place, double heure) {
  // An entry outside the grid is reported as unchanged, so neither the order nor the direct write
  // is reached with a bad index. An equal time counts as unchanged too, so its text is not rebuilt
  // either.
  const THpEntree* e = hpEntreeInfos(infos, bord, place);
  return AppliquerReglage(
      contexte, infos, e == nullptr || e->Heure == heure,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierHeureLibelleHoraire");
        if (o == nullptr) return o;
        // Values are given to the order by position: edge, place, time. SetIndicateurHeurePlace
        // adds the flag number before the value.
        o->SetEntier(1, static_cast<std::int32_t>(bord));
        o->SetCardinal(2, place);
        o->SetDateHeure(3, heure);
        return o;
      },
      [&] { SetHeureTable(infos.LibellesHoraires, bord, place, heure); });
}

TResultatReglage SetIndicateurHeurePlace(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t bord,
                                         std::uint32_t place, bool valeur, std::uint32_t indicateur) {
  const THpEntree* e = hpEntreeInfos(infos, bord, place);
  // Computed before the comparison below, which dereferences the entry and indexes its flags only
  // when this is false.
  const bool dehors = e == nullptr || !hpIndiceValide(indicateur, e->Affichage.size());
  return AppliquerReglage(
      contexte, infos, dehors || (e->Affichage[indicateur] != 0) == valeur,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierAffichageHeureLibelleHoraire");
        if (o == nullptr) return o;
        o->SetEntier(1, static_cast<std::int32_t>(bord));
        o->SetCardinal(2, place);
        o->SetEntier(3, static_cast<std::int32_t>(indicateur));
        o->SetBooleen(4, valeur);
        return o;
      },
      [&] { SetIndicateurHeureTable(infos.LibellesHoraires, bord, place, valeur, indicateur); });
}

TResultatReglage SetLibelleSequence(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t sequence,
                                    std::string_view texte) {
  const TypeInfosBase::TSequence* s = hpSequence(infos, sequence);
  // The cut comes before the comparison, so a longer name whose first 3 characters match the
  // stored one counts as unchanged.
  const std::string coupe = platform::PremiersCaracteres(texte, 3);
  return AppliquerReglage(
      contexte, infos, s == nullptr || s->Libelle == coupe,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierStrSequence");
        if (o == nullptr) return o;
        o->SetChaine(1, coupe);
        o->SetCardinal(2, sequence);
        return o;
      },
      [&] { infos.Sequences[sequence].Libelle = coupe; });
}

TResultatReglage SetIndicateurSequence(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t sequence,
                                       std::uint32_t indicateur, bool valeur) {
  const TypeInfosBase::TSequence* s = hpSequence(infos, sequence);
  const bool dehors = s == nullptr || !hpIndiceValide(indicateur, s->Affichage.size());
  return AppliquerReglage(
      contexte, infos, dehors || (s->Affichage[indicateur] != 0) == valeur,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierAffichageSequence");
        if (o == nullptr) return o;
        // The value comes first here, then the sequence and the flag number, unlike the place
        // order, where the value comes last.
        o->SetBooleen(1, valeur);
        o->SetCardinal(2, sequence);
        o->SetEntier(3, static_cast<std::int32_t>(indicateur));
        return o;
      },
      [&] { infos.Sequences[sequence].Affichage[indicateur] = valeur ? 1 : 0; });
}

std::string TexteHeurePlace(TContexteApplication& contexte, std::uint32_t bord, std::uint32_t place) {
  return TexteHeurePlace(contexte, -1, bord, place);
}

std::string TexteHeurePlace(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t bord,
                            std::uint32_t place) {
  const TypeInfosBase* infos = InfosBases(contexte, numeroBase);
  return infos != nullptr ? LibelleHeurePlace(*infos, bord, place) : std::string();
}

// ---------------------------------------------------------------------------
// The whole tables

void AllouerHeuresPlaces(TypeInfosBase& infos) {
  // Entries that still fit keep their time, text and flags; a smaller grid drops those past the
  // new end. The extra entry is the one for the end of the day.
  for (auto& table : infos.LibellesHoraires) table.resize(std::size_t{infos.PasParJour} + 1);
}

void LibererHeuresPlaces(TypeInfosBase& infos) {
  // Until the tables are sized again, a read of them finds no entry and gets the neutral value.
  for (auto& table : infos.LibellesHoraires) table.clear();
}

void AllouerSequences(TypeInfosBase& infos) { infos.Sequences.resize(infos.SequencesParJour()); }

void LibererSequences(TypeInfosBase& infos) { infos.Sequences.clear(); }

void LibererSequences(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (TypeInfosBase* infos = InfosBases(contexte, numeroBase)) LibererSequences(*infos);
}

// A null result means that nothing was refused, which includes the case where there is no current
// base. Sequences already written before a refusal are not put back here.
TResultatReglage ReinitialiserSequences(TContexteApplication& contexte) {
  TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return nullptr;
  for (std::uint32_t s = 0; s < infos->SequencesParJour() && s < infos->Sequences.size(); ++s) {
    if (TResultatReglage r = SetLibelleSequence(contexte, *infos, s, std::to_string(s + 1)); !ReglageReussi(r)) return r;
    for (std::uint32_t d = 0; d < 2; ++d)
      if (TResultatReglage r = SetIndicateurSequence(contexte, *infos, s, d, true); !ReglageReussi(r)) return r;
  }
  return nullptr;
}

// Writes straight into the record with no order, and so has no refusal to report.
void ReinitialiserSequencesSurPlace(TypeInfosBase& infos) {
  for (std::uint32_t s = 0; s < infos.SequencesParJour() && s < infos.Sequences.size(); ++s)
    infos.Sequences[s] = {std::to_string(s + 1), {1, 1}};
}

TResultatReglage ModifierHeuresPlaces(TContexteApplication& contexte, std::uint32_t place, std::uint32_t bord,
                                      bool propager, double heure, bool definir) {
  TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return nullptr;
  return ModifierHeuresPlaces(contexte, *infos, place, bord, propager, heure, definir);
}

TResultatReglage ModifierHeuresPlaces(TContexteApplication& contexte, TypeInfosBase& record, std::uint32_t place,
                                      std::uint32_t bord, bool propager, double heure, bool definir) {
  TypeInfosBase* infos = &record;
  // Included in the loops below, so the end-of-day entry moves with the others.
  const std::uint32_t derniere = hpDernierePlaceOrdres(*infos);
  TResultatReglage refus;
  // Each write through its setter; the first refusal is kept and stops the rest.
  const auto ecrire = [&](TResultatReglage r) {
    if (!ReglageReussi(r)) refus = std::move(r);
    return refus == nullptr;
  };
  const auto heureEn = [&](std::uint32_t b, std::uint32_t i, double h) { return ecrire(SetHeurePlace(contexte, *infos, b, i, h)); };
  const auto indicateurs = [&](std::uint32_t b, std::uint32_t i, bool valeur) {
    return ecrire(SetIndicateurHeurePlace(contexte, *infos, b, i, valeur, 0)) &&
           ecrire(SetIndicateurHeurePlace(contexte, *infos, b, i, valeur, 1));
  };

  // A time of exactly 0 stays on the one entry even when propagation is asked, so that resetting a
  // place does not drag the rest of the day back with it.
  if (definir && (!propager || heure == 0.0)) {
    (void)heureEn(bord, place, heure);
    return refus;
  }
  if (definir) {
    // The shift is taken before the loop overwrites this entry. Moving a start from 10:00 to 10:15
    // adds 15 minutes to that place's end and to both edges of every later place.
    const double ecart = heure - HeurePlace(*infos, bord, place);
    if (ecart == 0.0) return nullptr;
    for (std::uint32_t i = place; i <= derniere; ++i) {
      // When the end of the place is the edge being moved, its own start stays where it is; later
      // places shift on both edges.
      if ((i != place || bord == 0) && !heureEn(0, i, HeurePlace(*infos, 0, i) + ecart)) break;
      if (!heureEn(1, i, HeurePlace(*infos, 1, i) + ecart)) break;
    }
    return refus;
  }
  const double pas = hpDureePas(*infos);
  // A sequence without steps counts as one step, which keeps the remainders below defined.
  const std::uint32_t p = infos->PasParSequence() == 0 ? 1 : infos->PasParSequence();
  // Held signed and in 64 bits so that a negative value means no afternoon and compares correctly
  // with the unsigned place.
  const std::int64_t apresMidi = hpDebutApresMidi(*infos);
  const bool recommencer = infos->RecommencerHeuresPleines() != 0 && apresMidi >= 0 && apresMidi % p != 0;
  std::uint32_t m = 0;
  for (std::uint32_t i = place; i <= derniere; ++i) {
    // With 4 steps a sequence, places 0, 4 and 8 begin one and places 3, 7 and 11 end one.
    bool debut = i % p == 0, fin = (i + 1) % p == 0;
    if (recommencer && i >= apresMidi) {
      // The afternoon counts its sequences from its own first place. With 4 steps and an afternoon
      // from place 18, the offset is 2: starts fall on 18 and 22, ends on 21 and 25.
      const auto decalage = static_cast<std::uint32_t>(apresMidi % p);
      debut = decalage == i % p;
      fin = decalage == (i + 1) % p;
      // The morning's last place, 17 in that example, closes no full sequence, so its end gets
      // only the printed flag. This must follow that place's own turn, which cleared the flag; it
      // also touches the place before the starting one when the recomputation begins at the
      // afternoon.
      if (i == apresMidi && i > 0 && !ecrire(SetIndicateurHeurePlace(contexte, *infos, 1, i - 1, true, 1))) break;
    }
    if (!indicateurs(0, i, debut) || !indicateurs(1, i, fin)) break;
    // Each time is the start plus a multiple of the step, not a running sum, so rounding does not
    // build up. Since m grows between the two writes, the end of a place and the start of the next
    // come from the same product and are equal.
    if (!heureEn(0, i, heure + m * pas)) break;
    ++m;
    if (!heureEn(1, i, heure + m * pas)) break;
  }
  return refus;
}

std::int32_t PlaceDepuisHeure(TContexteApplication& contexte, std::int32_t numeroBase, bool debutsSequences,
                              double heure) {
  const TypeInfosBase* infos = InfosBases(contexte, numeroBase);
  // The 0 given without a base is also a valid place, so the result alone does not tell the two
  // cases apart.
  return infos != nullptr ? PlaceDepuisHeure(*infos, debutsSequences, heure) : 0;
}

std::int32_t PlaceDepuisHeure(const TypeInfosBase& record, bool debutsSequences, double heure) {
  const TypeInfosBase* infos = &record;
  // Only whole hours are compared: for 09:45, a place starting at 09:00 already qualifies.
  const auto heureDuJour = [](double h) { return TCustomTime::TempsEnMinutes(h) / 60; };
  const std::int32_t hh = heureDuJour(heure);
  const std::uint32_t p = infos->PasParSequence() == 0 ? 1 : infos->PasParSequence();
  const auto& debuts = infos->LibellesHoraires[0];
  std::uint32_t i = 0;
  for (; i <= infos->PasParJour && i < debuts.size(); ++i) {
    // An empty text marks a start that is not set; its stored time must not be compared, as it
    // could pass for midnight.
    if (debuts[i].Libelle.empty()) continue;
    if (heureDuJour(debuts[i].Heure) >= hh && (!debutsSequences || i % p == 0)) break;
  }
  // A table shorter than the day ends the walk as its empty places would.
  if (i >= debuts.size()) i = infos->PasParJour + 1;
  // Signed 64-bit arithmetic makes a day without sequences give a negative or zero limit instead
  // of wrapping. With 10 sequences of 4 steps the limit is place 36; a walk ending on 37 or later
  // falls back, for 40 steps a day, on 40 / 2 - 1 = 19.
  const std::int64_t derniere =
      (static_cast<std::int64_t>(infos->SequencesParJour()) - 1) * static_cast<std::int64_t>(infos->PasParSequence());
  // A day of one place has no place before its middle: 0.
  if (static_cast<std::int64_t>(i) > derniere) return std::max<std::int32_t>(0, infos->PasParJour / 2 - 1);
  return static_cast<std::int32_t>(i);
}

// ---------------------------------------------------------------------------
// The reading steps and the module

void CompleterEtapesLectureHeuresPlaces(TEtapesLectureInfosBase& etapes) {
  etapes.TextesDepuisHeures = &hpTablesDepuisHeures;
  etapes.HeuresDepuisTextes = &hpHeuresDepuisTextes;
}

void InitialiserHeuresPlaces() {
  // Starts from the steps already installed, so the ones set by others survive when the whole set
  // is installed again.
  TEtapesLectureInfosBase etapes = EtapesLectureInfosBase();
  CompleterEtapesLectureHeuresPlaces(etapes);
  InstallerEtapesLectureInfosBase(etapes);
}

void FinaliserHeuresPlaces() {
  TEtapesLectureInfosBase etapes = EtapesLectureInfosBase();
  // Only the two steps of the place times are removed; the rest of the set goes back as it was
  // read.
  etapes.TextesDepuisHeures = etapes.HeuresDepuisTextes = nullptr;
  InstallerEtapesLectureInfosBase(etapes);
}

}  // namespace brevanor
