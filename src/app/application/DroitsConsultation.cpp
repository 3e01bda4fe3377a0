/*
 * Keeps two consultation-rights records for each base, one per mode, and mirrors them as raw
 * blocks in the base's settings record. DroitsConsultationDe makes the records on first use and
 * refreshes them from the settings at each call, so a change has to reach both places to last.
 * Changes to the current base's records travel as an order holding the whole record, which Traiter
 * applies; other records are changed in place, then copied to the settings by droitsReporter. The
 * absence-period functions draw their week limits from the first mode's record.
 */
#include "app/application/DroitsConsultation.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "app/application/ControleBaseAvecParametres.h"
#include "core/objects/Serialisation.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {
constexpr TProprieteDeclaree proprietesDroitsConsultation[] = {
    {"ModeConsultation1", "BOOLEAN", tkEnumeration, nullptr, true, 1}};
}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TCustomOrdreModifierFonctionnalitesConsultSurModele, TOrdreReseauParametres,
                           ::brevanor::TClasse, proprietesDroitsConsultation)
BV_DEFINIR_CLASSE(TOrdreModifierFonctionnalitesConsultSurModele, TCustomOrdreModifierFonctionnalitesConsultSurModele)

namespace {

using TDroitsEtat = TEtatsParBase<TDroitsConsultationBase>;
// The address of this object is the extension key, not its value, which is why the other key below
// can hold the same 0.
const char droitsCleExtension = 0;

// Wraps the feature lookup as a context extension. FonctionnalitesDroits casts back to this type
// without a check, so nothing else may be stored under its key.
struct TFonctionnalitesExtension : TContexteApplication::IExtension {
  TFonctionnalitesBase Fonctionnalites;
};
const char droitsCleFonctionnalites = 0;

// Lets the flags be set, compared and copied in loops. A flag added here also belongs in the list
// in droitsLus; the two week counts are 32-bit and are handled separately everywhere.
constexpr std::uint8_t DroitsConsultation::*droitsOctets[] = {
    &DroitsConsultation::AutoriserPreRentree,       &DroitsConsultation::AutoriserConseils,
    &DroitsConsultation::AutoriserDonneesZOK,       &DroitsConsultation::AutoriserServices,
    &DroitsConsultation::AutoriserVSProf,           &DroitsConsultation::AutoriserAbsences,
    &DroitsConsultation::MotifAbsence,              &DroitsConsultation::AbsencesParProf,
    &DroitsConsultation::AutoriserRencontres,       &DroitsConsultation::AutoriserImpression,
    &DroitsConsultation::AutoriserDonneesPersoProf, &DroitsConsultation::AutoriserDonneesPersoEleve,
    &DroitsConsultation::AutoriserCourrierSMS,      &DroitsConsultation::VolumesHoraires};

// The week counts keep the values of a new record; both callers set them afterwards.
DroitsConsultation droitsTousA1() {
  DroitsConsultation d;
  for (auto champ : droitsOctets) d.*champ = 1;
  return d;
}

ProprietaireBlocReglages droitsProprietaire(bool mode1) {
  return mode1 ? ProprietaireBlocReglages::ConsultationMode1 : ProprietaireBlocReglages::ConsultationMode2;
}

// The record of a mode as the base's settings record keeps it: its defaults when it keeps none
// (or a block of another size). What a base holds is bounded: a flag reads 0 or 1, weeks 0 to 52.
DroitsConsultation droitsLus(const TContexteApplication& contexte, const TypeInfosBase& infos, bool mode1) {
  // The defaults are the answer when the size test below fails, so a base without a block still
  // gets usable rights.
  DroitsConsultation d = DroitsConsultationParDefaut(contexte, mode1 ? 1 : 2);
  const std::span<const std::uint8_t> bloc = BlocReglages(infos, droitsProprietaire(mode1));
  if (bloc.size() != DroitsConsultation::Taille) return d;
  std::memcpy(&d, bloc.data(), DroitsConsultation::Taille);
  // The copied bytes can hold any value, while the setters and MemesChamps compare them exactly. A
  // stored 255 becomes 1, so it equals a flag set to true.
  for (std::uint8_t* drapeau :
       {&d.AutoriserPreRentree, &d.AutoriserConseils, &d.AutoriserDonneesZOK, &d.AutoriserServices, &d.AutoriserVSProf,
        &d.AutoriserAbsences, &d.MotifAbsence, &d.AbsencesParProf, &d.AutoriserRencontres, &d.AutoriserImpression,
        &d.AutoriserDonneesPersoProf, &d.AutoriserDonneesPersoEleve, &d.AutoriserCourrierSMS, &d.VolumesHoraires})
    *drapeau = *drapeau != 0 ? 1 : 0;
  // A stored 60 reads as 52 and a stored -3 as 0.
  d.SemainesAvant = std::clamp<std::int32_t>(d.SemainesAvant, 0, 52);
  d.SemainesApres = std::clamp<std::int32_t>(d.SemainesApres, 0, 52);
  return d;
}

// The block is the memory image of the record, so the order and size of its fields are the storage
// format. Changing the size makes droitsLus fall back to the defaults for blocks already stored.
void droitsEcrits(TypeInfosBase& infos, const DroitsConsultation& d, bool mode1) {
  DefinirBlocReglages(infos, droitsProprietaire(mode1),
                      std::span(reinterpret_cast<const std::uint8_t*>(&d), DroitsConsultation::Taille));
}

// Nil both when the number has no base and when the base is of another class; callers then work on
// the in-memory records alone.
TNetBaseZoK* droitsBaseProduit(TContexteApplication& contexte, std::int32_t numeroBase) {
  return dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
}

// The current base's record that is the target (nil when it is none of them), and its mode.
DroitsConsultation* droitsDeLaBase(TContexteApplication& contexte, const DroitsConsultation& cible, bool& mode1) {
  // The target is recognised by its address, not its content: a copy with equal fields is not
  // found. mode1 is set only when a record is found.
  TDroitsConsultationBase* base = TDroitsEtat::Trouver(contexte, &droitsCleExtension, contexte.NumeroBaseCourante());
  if (base == nullptr) return nullptr;
  if (&cible == &base->Mode1) return mode1 = true, &base->Mode1;
  if (&cible == &base->Mode2) return mode1 = false, &base->Mode2;
  return nullptr;
}

// A record of a base's (any number) changed in place goes to that base's settings record.
void droitsReporter(TContexteApplication& contexte, const DroitsConsultation& cible) {
  // The final false asks for the existing states only; without any, no base can own the target.
  TDroitsEtat* etats = TDroitsEtat::De(contexte, &droitsCleExtension, false);
  if (etats == nullptr) return;
  // Searches every base, since the target may belong to one that is not current. A record that
  // belongs to none, such as a local copy, matches nothing and is not written anywhere.
  for (const auto& [numero, droits] : etats->Etats()) {
    if (&cible != &droits.Mode1 && &cible != &droits.Mode2) continue;
    if (TNetBaseZoK* base = droitsBaseProduit(contexte, numero)) droitsEcrits(base->Infos(), cible, &cible == &droits.Mode1);
    return;
  }
}

TResultat* droitsEnvoyer(TContexteApplication& contexte, const DroitsConsultation& copie, bool mode1) {
  TPossede<TOrdreModifierFonctionnalitesConsultSurModele> ordre =
      CreerPossede<TOrdreModifierFonctionnalitesConsultSurModele>(&contexte, copie, mode1);
  return ordre->Executer();
}

template <class V>
TResultat* droitsRegler(TContexteApplication& contexte, DroitsConsultation& cible, V DroitsConsultation::*champ,
                        V valeur) {
  // Setting the value already there sends no order. Nil is also the result of a change made in
  // place, so it does not tell whether anything changed.
  if (cible.*champ == valeur) return nullptr;
  bool mode1 = false;
  if (droitsDeLaBase(contexte, cible, mode1) != nullptr) {
    // The target itself stays untouched until the order's Traiter writes it. The order carries all
    // the fields, so the others are written again with the values they have now.
    DroitsConsultation copie = cible;
    copie.*champ = valeur;
    return droitsEnvoyer(contexte, copie, mode1);
  }
  // Reached for a record outside the current base: the field changes first, because droitsReporter
  // stores the record as it then stands.
  cible.*champ = valeur;
  droitsReporter(contexte, cible);
  return nullptr;
}

}  // namespace

bool DroitsConsultation::MemesChamps(const DroitsConsultation& autre) const {
  // Comparing field by field leaves any padding bytes of the record out of the result.
  for (auto champ : droitsOctets)
    if (this->*champ != autre.*champ) return false;
  return SemainesAvant == autre.SemainesAvant && SemainesApres == autre.SemainesApres;
}

DroitsConsultation DroitsConsultationParDefaut(std::int32_t mode, const TFonctionnalitesDroits& fonctionnalites) {
  DroitsConsultation d;
  // Mode 1 starts from every flag on, then closes SMS and whatever the program's features do not
  // offer: without GestionAbsences the three absence flags are 0. Any other mode keeps the flags
  // of a new record. The weeks, 0 before and 1 after, are common to all modes.
  if (mode == 1) {
    d = droitsTousA1();
    d.AutoriserCourrierSMS = 0;
    d.AutoriserConseils = fonctionnalites.GestionConseils ? 1 : 0;
    d.AutoriserAbsences = d.MotifAbsence = d.AbsencesParProf = fonctionnalites.GestionAbsences ? 1 : 0;
  }
  d.SemainesAvant = 0;
  d.SemainesApres = 1;
  return d;
}

void InstallerFonctionnalitesDroits(TContexteApplication& contexte, TFonctionnalitesBase fonctionnalites) {
  auto extension = std::make_unique<TFonctionnalitesExtension>();
  extension->Fonctionnalites = std::move(fonctionnalites);
  contexte.DefinirExtension(&droitsCleFonctionnalites, std::move(extension));
}

TFonctionnalitesDroits FonctionnalitesDroits(const TContexteApplication& contexte) {
  const auto* extension = static_cast<const TFonctionnalitesExtension*>(contexte.Extension(&droitsCleFonctionnalites));
  // An extension may hold an empty function, which must not be called; it counts as no extension
  // at all.
  if (extension == nullptr || !extension->Fonctionnalites) return {};
  return {extension->Fonctionnalites("GestionConseils"), extension->Fonctionnalites("GestionAbsences")};
}

DroitsConsultation DroitsConsultationParDefaut(const TContexteApplication& contexte, std::int32_t mode) {
  return DroitsConsultationParDefaut(mode, FonctionnalitesDroits(contexte));
}

DroitsConsultation DroitsConsultationDuNiveau(std::int32_t niveau) {
  DroitsConsultation d = droitsTousA1();
  // Level 3 opens 52 weeks each way and SMS; every other level gives 0 before, 1 after and no SMS.
  // Unlike the defaults above, the program's features play no part.
  const bool complet = niveau == 3;
  d.SemainesAvant = complet ? 52 : 0;
  d.SemainesApres = complet ? 52 : 1;
  d.AutoriserCourrierSMS = complet ? 1 : 0;
  return d;
}

TDroitsConsultationBase& DroitsConsultationDe(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Looked up before being made, so that a new entry can be told from an existing one. The
  // defaults go into new entries only; otherwise a base without settings record would lose its
  // changes at each call.
  TDroitsConsultationBase* existants = TDroitsEtat::Trouver(contexte, &droitsCleExtension, numeroBase);
  TDroitsConsultationBase& droits =
      existants != nullptr ? *existants : TDroitsEtat::Obtenir(contexte, &droitsCleExtension, numeroBase);
  if (existants == nullptr) {
    droits.Mode1 = DroitsConsultationParDefaut(contexte, 1);
    droits.Mode2 = DroitsConsultationParDefaut(contexte, 2);
  }
  // Read again at each call, so the settings block wins over the in-memory records. This is why
  // every change path also writes the block. The reference returned matters too: the setters
  // recognise a record by its address.
  if (TNetBaseZoK* base = droitsBaseProduit(contexte, numeroBase)) {
    droits.Mode1 = droitsLus(contexte, base->Infos(), true);
    droits.Mode2 = droitsLus(contexte, base->Infos(), false);
  }
  return droits;
}

DroitsConsultation DroitsConsultationSession(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Gives a copy of the first mode's record, so changing it affects no base.
  return DroitsConsultationDe(contexte, numeroBase).Mode1;
}

TAccesPeriodeAbsences AccesPeriodeAbsences(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Only access mode 2 is limited by the rights; in the others the result is a default one and the
  // records are not even read.
  if (ModeAccesDe(&contexte) != 2) return {};
  const DroitsConsultation d = DroitsConsultationSession(contexte, numeroBase);
  return {true, d.SemainesAvant, d.SemainesApres};
}

namespace {
// Computes the weeks and the dates from one reading of the clock and of the rights, so that both
// describe the same period. Without a base or context, the first date of the year stands for today
// and no limit from the rights is applied. The base's number is read only when a context was
// found, hence never on a nil base.
TPeriodeDates dcPeriode(TNetBase* base, TypeDomaineHebdomadaire* semaines) {
  const TPlacesAnnuelles places(base);
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  const TAccesPeriodeAbsences acces = contexte != nullptr ? AccesPeriodeAbsences(*contexte, base->GetNumero()) : TAccesPeriodeAbsences{};
  const double aujourdhui = contexte != nullptr ? contexte->Maintenant() : places.PremiereDate();
  if (semaines != nullptr) *semaines = places.DomainePeriodeAbsencesAffichee(aujourdhui, acces);
  return places.PeriodeAbsencesAffichee(aujourdhui, acces);
}
}  // namespace

TPeriodeDates PeriodeAbsencesAffichee(TNetBase* base) { return dcPeriode(base, nullptr); }

TypeDomaineHebdomadaire DomainePeriodeAbsencesAffichee(TNetBase* base) {
  TypeDomaineHebdomadaire semaines;
  (void)dcPeriode(base, &semaines);
  return semaines;
}

TypeDomaineHebdomadaire SemainesChoisissablesAbsences(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  // The test on the context comes first because it also covers a nil base, whose number could not
  // be read. Outside consultation the choice is the whole year, even though the displayed period
  // may be shorter.
  if (contexte == nullptr || !AccesPeriodeAbsences(*contexte, base->GetNumero()).Consultation)
    return TypeDomaineHebdomadaire::AnneeEntiere();
  return DomainePeriodeAbsencesAffichee(base);
}

std::int32_t InitialiserSemaine(TNetBase* base, std::int32_t semaine) {
  const TPlacesAnnuelles places(base);
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  const double aujourdhui = contexte != nullptr ? contexte->Maintenant() : places.PremiereDate();
  // Bounds the week by the displayed period, so it follows the consultation rights without reading
  // them here.
  return places.BornerSemaine(semaine, PeriodeAbsencesAffichee(base), aujourdhui);
}

// ---------------------------------------------------------------------------

TCustomOrdreModifierFonctionnalitesConsultSurModele::TCustomOrdreModifierFonctionnalitesConsultSurModele(
    TContexteApplication* contexte, const DroitsConsultation& droits, bool mode1)
    : TOrdreReseauParametres(contexte), Droits(droits) {
  ModeConsultation1 = mode1;
}

void TCustomOrdreModifierFonctionnalitesConsultSurModele::Construire() {
  TOrdreReseauParametres::Construire();
  // Slot 1 carries the mode to Traiter, which reads it back with GetBooleen(1); the two numbers
  // must stay the same.
  SetBooleen(1, ModeConsultation1);
}

void TCustomOrdreModifierFonctionnalitesConsultSurModele::SerialiserModeRequete(IFormatter* f) {
  // The inherited part goes first and the raw record after it; DeserialiserModeRequete reads in
  // this same order. A partial write raises an exception instead of leaving a truncated request
  // unnoticed.
  TOrdreReseauParametres::SerialiserModeRequete(f);
  constexpr auto taille = static_cast<std::int32_t>(DroitsConsultation::Taille);
  if (f->EcrireTampon(&Droits, taille) != taille) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TCustomOrdreModifierFonctionnalitesConsultSurModele::DeserialiserModeRequete(IFormatter* f) {
  TOrdreReseauParametres::DeserialiserModeRequete(f);
  constexpr auto taille = static_cast<std::int32_t>(DroitsConsultation::Taille);
  // Checks that a whole record remains before reading it. The read then goes into a local record,
  // so Droits keeps its former value when either test raises.
  if (f->GetTaille() - f->GetPosition() < taille) throw platform::EErreurFlux(MsgErreurLectureFlux);
  DroitsConsultation lu;
  if (f->LireTampon(&lu, taille) != taille) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Droits = lu;
}

TResultat* TOrdreModifierFonctionnalitesConsultSurModele::Traiter() {
  if (ContexteOrdre == nullptr) return nullptr;
  // The order applies to whichever base is current in its context when it runs, so the caller must
  // have made the right one current. This call also refreshes both records; only the one chosen by
  // slot 1 is then replaced.
  TDroitsConsultationBase& base = DroitsConsultationDe(*ContexteOrdre, ContexteOrdre->NumeroBaseCourante());
  (GetBooleen(1) ? base.Mode1 : base.Mode2) = Droits;
  // Without this write, the next DroitsConsultationDe would bring back the old block over the new
  // rights.
  if (TNetBaseZoK* produit = droitsBaseProduit(*ContexteOrdre, ContexteOrdre->NumeroBaseCourante()))
    droitsEcrits(produit->Infos(), Droits, GetBooleen(1));
  return nullptr;
}

// ---------------------------------------------------------------------------

TResultat* ReglerDroit(TContexteApplication& contexte, DroitsConsultation& cible,
                       std::uint8_t DroitsConsultation::*champ, bool valeur) {
  // The boolean becomes 1 or 0, the same values droitsLus leaves in a flag, so an unchanged right
  // is recognised and sends nothing.
  return droitsRegler<std::uint8_t>(contexte, cible, champ, valeur ? 1 : 0);
}

TResultat* ReglerSemaines(TContexteApplication& contexte, DroitsConsultation& cible,
                          std::int32_t DroitsConsultation::*champ, std::int32_t valeur) {
  return droitsRegler<std::int32_t>(contexte, cible, champ, valeur);
}

TResultat* AppliquerDroitsConsultation(TContexteApplication& contexte, DroitsConsultation& cible,
                                       const DroitsConsultation& nouveaux) {
  if (cible.MemesChamps(nouveaux)) return nullptr;
  bool mode1 = false;
  // One order replaces the whole record, where setting the fields one by one could send an order
  // for each.
  if (droitsDeLaBase(contexte, cible, mode1) != nullptr) return droitsEnvoyer(contexte, nouveaux, mode1);
  for (auto champ : droitsOctets) cible.*champ = nouveaux.*champ;
  cible.SemainesAvant = nouveaux.SemainesAvant;
  cible.SemainesApres = nouveaux.SemainesApres;
  droitsReporter(contexte, cible);
  return nullptr;
}

TResultat* ReglerDroitsConsultation(TContexteApplication& contexte, std::int32_t numeroBase, bool parOrdre) {
  TDroitsConsultationBase& base = DroitsConsultationDe(contexte, numeroBase);
  const DroitsConsultation mode1 = DroitsConsultationParDefaut(contexte, 1);
  const DroitsConsultation mode2 = DroitsConsultationParDefaut(contexte, 2);
  // The direct way writes both records and both blocks at once, without any order, for any base
  // number.
  if (!parOrdre) {
    base.Mode1 = mode1;
    base.Mode2 = mode2;
    if (TNetBaseZoK* produit = droitsBaseProduit(contexte, numeroBase)) {
      droitsEcrits(produit->Infos(), base.Mode1, true);
      droitsEcrits(produit->Infos(), base.Mode2, false);
    }
    return nullptr;
  }
  // Makes the base current until the end of the function. The setters send an order only for the
  // current base's records, and Traiter writes to the current base; without this, another base
  // would be changed in place.
  TBaseCouranteTemporaire courante(&contexte, numeroBase);
  // An error on the first mode stops here and leaves the second as it was. Otherwise the caller
  // gets the second mode's result, nil when it already had its defaults.
  if (TResultat* r = AppliquerDroitsConsultation(contexte, base.Mode1, mode1); r != nullptr && r->EstErreur()) return r;
  return AppliquerDroitsConsultation(contexte, base.Mode2, mode2);
}

void InitialiserDroitsConsultation() {
  static std::once_flag fait;
  // Repeated or simultaneous calls register the class a single time.
  std::call_once(fait, [] {
    // Only the concrete order travels by its class name.
    EnregistrerClasse(TOrdreModifierFonctionnalitesConsultSurModele::ClasseStatique());
  });
}

}  // namespace brevanor
