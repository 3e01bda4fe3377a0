#pragma once
// The consultation rights of a base: what a user who opened it in consultation mode 1 or 2
// may see, one 28-byte record per mode and base, changed only through their settings order
// when the record is one of the current base's; a copy (a window's working record) changes
// in place and sends no order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/OrdresParametres.h"

namespace brevanor {

class TContexteApplication;
class TResultat;

// One byte is a boolean 0 or 1; the paddings stay zero.
struct DroitsConsultation {
  std::uint8_t AutoriserPreRentree = 0;
  std::uint8_t AutoriserConseils = 0;
  std::uint8_t AutoriserDonneesZOK = 0;
  std::uint8_t AutoriserServices = 0;
  std::uint8_t AutoriserVSProf = 0;
  std::uint8_t AutoriserAbsences = 0;
  std::uint8_t MotifAbsence = 0;
  std::uint8_t AbsencesParProf = 0;
  std::uint8_t AutoriserRencontres = 0;
  std::uint8_t Remplissage1[3] = {};
  std::int32_t SemainesAvant = 0;
  std::int32_t SemainesApres = 0;
  std::uint8_t AutoriserImpression = 0;
  std::uint8_t AutoriserDonneesPersoProf = 0;
  std::uint8_t AutoriserDonneesPersoEleve = 0;
  std::uint8_t AutoriserCourrierSMS = 0;
  std::uint8_t VolumesHoraires = 0;
  std::uint8_t Remplissage2[3] = {};

  static constexpr std::size_t Taille = 28;
  // The sixteen fields are equal (the paddings are not compared).
  bool MemesChamps(const DroitsConsultation& autre) const;
  bool operator==(const DroitsConsultation&) const = default;
};
static_assert(sizeof(DroitsConsultation) == DroitsConsultation::Taille);
static_assert(offsetof(DroitsConsultation, SemainesAvant) == 12);
static_assert(offsetof(DroitsConsultation, SemainesApres) == 16);
static_assert(offsetof(DroitsConsultation, AutoriserImpression) == 20);
static_assert(offsetof(DroitsConsultation, VolumesHoraires) == 24);
static_assert(std::is_trivially_copyable_v<DroitsConsultation>);

// The features of a base that the default rights follow.
struct TFonctionnalitesDroits {
  bool GestionConseils = false;
  bool GestionAbsences = false;
};
// The defaults of a mode, the one rule of every default record (a new base's, a reset's, the
// consultation modes window's): mode 1 every byte of 0 to 8 at 1 but the councils, granted
// only with GestionConseils, and the absences, their reasons and the absences by teacher,
// granted only with GestionAbsences; before 0 week, after 1 week, printing, teachers' and
// students' personal data and hour volumes 1, mail and SMS 0; any other mode every field 0
// but after 1 week.
DroitsConsultation DroitsConsultationParDefaut(std::int32_t mode, const TFonctionnalitesDroits& fonctionnalites);
// The features of the context's bases, by key ("GestionAbsences"), as the application answers
// them (installed once; none answered: no feature is on).
using TFonctionnalitesBase = std::function<bool(std::string_view cle)>;
void InstallerFonctionnalitesDroits(TContexteApplication& contexte, TFonctionnalitesBase fonctionnalites);
TFonctionnalitesDroits FonctionnalitesDroits(const TContexteApplication& contexte);
// The defaults of a mode under the context's features.
DroitsConsultation DroitsConsultationParDefaut(const TContexteApplication& contexte, std::int32_t mode);
// The records of the consultation logins' levels 0 and 3 (built on demand): every byte 1,
// then level 0: before 0, after 1, mail and SMS 0; level 3: before 52, after 52, mail 1.
DroitsConsultation DroitsConsultationDuNiveau(std::int32_t niveau);

// The two records of a base (made at the defaults on first use, under the context's
// features; a record the base keeps replaces them).
struct TDroitsConsultationBase {
  DroitsConsultation Mode1 = DroitsConsultationParDefaut(1, {});
  DroitsConsultation Mode2 = DroitsConsultationParDefaut(2, {});
};
TDroitsConsultationBase& DroitsConsultationDe(TContexteApplication& contexte, std::int32_t numeroBase);
// The record a session in consultation of the base runs under: its mode 1 record (opening a
// base read-only makes no choice of another mode). Every reader of the session's rights goes
// through it.
DroitsConsultation DroitsConsultationSession(TContexteApplication& contexte, std::int32_t numeroBase);

// The right to see the absence reasons (their texts, colours and status pictures): refused only
// to a session in consultation whose rights lack MotifAbsence. Every window and print that shows
// a reason asks it here.
inline bool DroitVoirMotifsAbsence(bool enConsultation, const DroitsConsultation& droits) {
  return !enConsultation || droits.MotifAbsence != 0;
}

// What bounds the absence displays of the session on a base: consultation access when the login
// gave the access level 2, with the weeks before and after of the session's rights.
TAccesPeriodeAbsences AccesPeriodeAbsences(TContexteApplication& contexte, std::int32_t numeroBase);
// The span and the weeks the absence displays of the base offer, today from its context's clock
// (the school year without a context).
TPeriodeDates PeriodeAbsencesAffichee(TNetBase* base);
TypeDomaineHebdomadaire DomainePeriodeAbsencesAffichee(TNetBase* base);
// The weeks a week chooser of the daily windows offers: every week, or in consultation access
// those of the displayed span.
TypeDomaineHebdomadaire SemainesChoisissablesAbsences(TNetBase* base);
// A daily window's week (not one of 1 to 52: unset, today's week) kept within the displayed span.
std::int32_t InitialiserSemaine(TNetBase* base, std::int32_t semaine);

// The order that replaces one record of the current base: published boolean 1 tells which
// (true: the mode 1 record); the request carries the 28 bytes after the parent's part.
class TCustomOrdreModifierFonctionnalitesConsultSurModele : public TOrdreReseauParametres {
  BV_CLASSE(TCustomOrdreModifierFonctionnalitesConsultSurModele)

 public:
  TCustomOrdreModifierFonctionnalitesConsultSurModele() = default;
  TCustomOrdreModifierFonctionnalitesConsultSurModele(TContexteApplication* contexte, const DroitsConsultation& droits,
                                                      bool mode1);
  // The published boolean takes the mode given at creation.
  void Construire() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  bool GetMode1() { return GetBooleen(1); }

  DroitsConsultation Droits{};

 private:
  bool ModeConsultation1 = false;  // given at creation, published as boolean 1
};

class TOrdreModifierFonctionnalitesConsultSurModele : public TCustomOrdreModifierFonctionnalitesConsultSurModele {
  BV_CLASSE(TOrdreModifierFonctionnalitesConsultSurModele)

 public:
  using TCustomOrdreModifierFonctionnalitesConsultSurModele::TCustomOrdreModifierFonctionnalitesConsultSurModele;
  // Copies the record into the current base's record of its mode.
  TResultat* Traiter() override;
};

// The setters (target record, new value): nothing when the value is the field's; for one of
// the current base's two records, the order with a changed copy (run at once; its result
// given back: nil when it succeeded); for any other record, the field set in place.
[[nodiscard]] TResultat* ReglerDroit(TContexteApplication& contexte, DroitsConsultation& cible,
                                     std::uint8_t DroitsConsultation::*champ, bool valeur);
[[nodiscard]] TResultat* ReglerSemaines(TContexteApplication& contexte, DroitsConsultation& cible,
                                        std::int32_t DroitsConsultation::*champ, std::int32_t valeur);
// Every field at once: nothing when the sixteen are equal.
[[nodiscard]] TResultat* AppliquerDroitsConsultation(TContexteApplication& contexte, DroitsConsultation& cible,
                                                     const DroitsConsultation& nouveaux);
// Both records of a base to their defaults under the context's features: through the orders
// (journaled) when parOrdre, else copied.
[[nodiscard]] TResultat* ReglerDroitsConsultation(TContexteApplication& contexte, std::int32_t numeroBase,
                                                  bool parOrdre);

// The named setters of the window that edits the rights.
#define BV_REGLER_DROIT(Champ)                                                                        \
  [[nodiscard]] inline TResultat* Champ(TContexteApplication& contexte, DroitsConsultation& cible, bool valeur) { \
    return ReglerDroit(contexte, cible, &DroitsConsultation::Champ, valeur);                          \
  }
BV_REGLER_DROIT(AutoriserPreRentree)
BV_REGLER_DROIT(AutoriserConseils)
BV_REGLER_DROIT(AutoriserServices)
BV_REGLER_DROIT(AutoriserVSProf)
BV_REGLER_DROIT(AutoriserAbsences)
BV_REGLER_DROIT(MotifAbsence)
BV_REGLER_DROIT(AbsencesParProf)
BV_REGLER_DROIT(AutoriserRencontres)
BV_REGLER_DROIT(AutoriserImpression)
BV_REGLER_DROIT(AutoriserDonneesPersoProf)
BV_REGLER_DROIT(AutoriserDonneesPersoEleve)
BV_REGLER_DROIT(AutoriserCourrierSMS)
BV_REGLER_DROIT(VolumesHoraires)
#undef BV_REGLER_DROIT
[[nodiscard]] inline TResultat* SemainesAvant(TContexteApplication& contexte, DroitsConsultation& cible,
                                              std::int32_t valeur) {
  return ReglerSemaines(contexte, cible, &DroitsConsultation::SemainesAvant, valeur);
}
[[nodiscard]] inline TResultat* SemainesApres(TContexteApplication& contexte, DroitsConsultation& cible,
                                              std::int32_t valeur) {
  return ReglerSemaines(contexte, cible, &DroitsConsultation::SemainesApres, valeur);
}

// Registers the orders' classes (once).
void InitialiserDroitsConsultation();

}  // namespace brevanor
