#pragma once
// Splitting a course along a week set, and changing one field of courses on some weeks only.
// A course holds one value of each field for all its weeks: to give it another value on some
// weeks, it is split (the weeks asked stay with the course, a copy sharing its
// IdentifiantCours keeps the others and the old value); the compaction merges the parts back
// once they are equal again.
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// The codes of a split: 0 done or nothing to split; the copy not made; the change of the
// course's weeks failed (also added when an exception interrupted the split); otherwise the
// bit of the first refusal code met.
inline constexpr std::uint32_t FractionnementCopieRefusee = 0x08000000u;
inline constexpr std::uint32_t FractionnementDomaineRefuse = 0x40000000u;

// Splits one course so that its part on the weeks stands alone. On the wire: the course as
// its ident, the weeks; the response carries the code as a 4-byte set.
class TOrdreFractionnerCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreFractionnerCours)

 public:
  TOrdreFractionnerCours() = default;
  TOrdreFractionnerCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                         const TypeDomaineHebdomadaire& semaines)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(cours), Semaines(semaines) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // TErreurArticleInexistant for a missing course; TErreurArgumentsInvalides when the weeks
  // are not whole periods of the course's calendar (nothing changed); TErreurNonImplemente
  // without engine services. Otherwise nil, the outcome in Code: the split runs in a nested
  // transaction kept only when its code is 0.
  TResultat* Traiter() override;

  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Code = 0;
};

// The fields TOrdreModifierCoursSurDomaine changes: value mode (the ident of a record of the
// field's kind), flag mode (a Boolean).
enum ModeChampCours : std::uint8_t { MCC_Valeur = 0, MCC_Drapeau = 1 };
enum ChampValeurCours : std::uint8_t {
  CVC_Discipline = 0, CVC_Site = 1, CVC_Ponderation = 2, CVC_Alternance = 3, CVC_Modalite = 4, CVC_LibelleCours = 5
};
enum ChampDrapeauCours : std::uint8_t { CDC_CoEnseignement = 0, CDC_AvecInterClasse = 1 };

// Changes one field of a list of courses on a week set, splitting each course first when it
// has weeks outside the set, and carries the change to the children of fathers; the changed
// courses are compacted at the end. On the wire: the courses as idents, the weeks, the mode
// and the field as 4-byte integers, then the value (the record's ident in value mode, a
// Boolean in flag mode); a mode other than 0 or 1 is a read error. The response carries the
// refusals: 1 a missing course, 13 co-teaching refused, 24 a child not written back, 29 the
// split refused (the course then left as it was).
class TOrdreModifierCoursSurDomaine : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierCoursSurDomaine)

 public:
  TOrdreModifierCoursSurDomaine() = default;
  // Value mode: the record number of the field's kind (0 allowed for site, alternation and
  // label).
  TOrdreModifierCoursSurDomaine(TContexteApplication* contexte, std::uint32_t numeroBase,
                                std::vector<std::uint32_t> cours, const TypeDomaineHebdomadaire& semaines,
                                ChampValeurCours champ, std::uint32_t valeur)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)), Semaines(semaines), Mode(MCC_Valeur),
        Champ(champ), Valeur(valeur) {}
  // Flag mode.
  TOrdreModifierCoursSurDomaine(TContexteApplication* contexte, std::uint32_t numeroBase,
                                std::vector<std::uint32_t> cours, const TypeDomaineHebdomadaire& semaines,
                                ChampDrapeauCours champ, bool valeur)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)), Semaines(semaines), Mode(MCC_Drapeau),
        Champ(champ), Valeur(valeur ? 1u : 0u) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // TErreurArgumentsInvalides for a value that names nothing or an unknown field, before any
  // course is touched; a course's write error ends the loop (the courses done stay changed:
  // each course is written as it is done, the order holds no transaction of its own). The
  // course table's position is kept.
  TResultat* Traiter() override;
  bool TransactionEntiere() const override { return false; }

  std::vector<std::uint32_t> Cours;
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Mode = MCC_Valeur;
  std::uint8_t Champ = 0;
  std::uint32_t Valeur = 0;
  TypeRefusMultiple Refus;

 private:
  bool ValeurInconnue = false;  // read from an ident that names nothing
};

// The record kind (network name) of a value-mode field, nil for an unknown field.
const char* GenreChampValeurCours(std::uint8_t champ);

void InitialiserOrdresFractionnerCours();

}  // namespace brevanor
