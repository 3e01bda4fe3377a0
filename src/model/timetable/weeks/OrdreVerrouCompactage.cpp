#include "model/timetable/weeks/OrdreVerrouCompactage.h"

#include <vector>

#include "core/objects/Serialisation.h"
#include "model/courses/Cours.h"
#include "model/orders/ListeNumerosCourte.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/weeks/CompactageCours.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/Comportements.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreVerrouCompactage, TOrdreEmploiDuTemps)

namespace {

std::int32_t verrouLireEntier(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return static_cast<std::int32_t>(v);
}

std::int32_t verrouExecuter(TContexteApplication& contexte, std::int32_t numeroBase, std::int32_t delta,
                            std::span<const std::uint32_t> cours) {
  TReserveOrdres* reserve = ReserveOrdres(&contexte);
  TPossede<TOrdreVerrouCompactage> ordre = CreerOrdrePossede<TOrdreVerrouCompactage>(
      reserve, &contexte, static_cast<std::uint32_t>(numeroBase), delta, NumerosOrdre(reserve, cours));
  (void)ordre->Executer();  // the level is answered whatever the compaction met
  return ordre->Niveau;
}

// The lock's order would run here: the base is local, or the default interlocutor its order
// takes runs orders in place.
bool verrouTraiteIci(const TNetBase& base) {
  if (base.EstLocale()) return true;
  const auto* i = dynamic_cast<const TInterlocuteurReseau*>(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut());
  return i != nullptr && i->GetComportement() == &TComportementLocal::ClasseStatique();
}

}  // namespace

void TOrdreVerrouCompactage::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
  (void)f->EcrireCardinal(static_cast<std::uint32_t>(Delta));
}

void TOrdreVerrouCompactage::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  // The single element 0 stands for every course; an ident that names nothing reads as 0 and
  // is refused as a missing course (never taken for "every course").
  std::vector<std::uint32_t> idents;
  fluxemploidutemps::LireTableauCardinal(f, idents);
  Cours = IdentsEnCours(idents);
  IdentInconnu = false;
  for (std::size_t i = 0; i < idents.size(); ++i)
    if (idents[i] != 0 && Cours[i] == 0) IdentInconnu = true;
  Delta = verrouLireEntier(f);
}

void TOrdreVerrouCompactage::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
  (void)f->EcrireBooleen(Bloque);
}

void TOrdreVerrouCompactage::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
  if (f->LireBooleen(Bloque) != 1) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

TResultat* TOrdreVerrouCompactage::Traiter() {
  Refus.clear();
  if (ContexteOrdre == nullptr) return Creer<TErreurArgumentsInvalides>();
  const auto numero = static_cast<std::int32_t>(NumeroBase);
  Niveau = ModifierVerrouCompactage(*ContexteOrdre, Delta, numero);
  Bloque = Niveau > 0;
  if (Bloque) return nullptr;  // only a free lock compacts
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, numero);
  TNetBase* base = edt.Base();
  if (base == nullptr) return nullptr;
  TSubstituts::CompacterTousSubstituts(edt);  // the week-by-week layer's preparation

  TListeNumerosCourte<> aCompacter;  // the courses to compact
  if (Cours.size() == 1 && Cours.front() == 0 && !IdentInconnu) {
    (void)TCours::PourChaqueSelon(
        base,
        [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; },
        [&](std::uint32_t c) {
          if (TCours::PartageIdentifiant(base, c)) aCompacter.Ajouter(c);
          return false;
        });
  } else {
    for (std::uint32_t c : Cours) {
      if (c == 0 || !TCours::Existe(base, c)) {
        TEmploiDuTemps::AjouterRefus(Refus, 1);
        continue;
      }
      aCompacter.Ajouter(TCours::GetCoursPere(base, c));
    }
  }
  aCompacter.TrierSansDoublons();
  // One level held while compacting, so that nothing run meanwhile compacts again; given back
  // also when an exception passes.
  (void)ModifierVerrouCompactage(*ContexteOrdre, 1, numero);
  struct TRendreNiveau {
    TContexteApplication& Contexte;
    std::int32_t Numero;
    ~TRendreNiveau() { (void)ModifierVerrouCompactage(Contexte, -1, Numero); }
  } rendre{*ContexteOrdre, numero};
  for (std::uint32_t c : aCompacter.Liste())
    if (TCours::Existe(base, c)) TCompactageCours::CompacterCoursIdentifiant(edt, c);
  return nullptr;
}

std::int32_t BloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase) {
  return verrouExecuter(contexte, numeroBase, 1, {});
}

std::int32_t DebloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase,
                                 std::span<const std::uint32_t> cours) {
  return verrouExecuter(contexte, numeroBase, -1, cours);
}

std::int32_t DeplacerVerrouCompactageDansOrdre(TContexteApplication& contexte, std::int32_t numeroBase,
                                              std::int32_t delta, std::span<const std::uint32_t> cours) {
  // Where the order would run here, inside the batch of the order that runs (no rights check,
  // no batch of its own), on a base open for writing, with the level still above 0 after the
  // move (nothing compacts), the lock's order would only move the level, validate its empty
  // transaction and open the session: that is done here.
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
  const auto tenu = [&] {
    const std::int32_t niveau = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).GetNiveauVerrouCompactage();
    return static_cast<std::int64_t>(niveau) + delta > 0;
  };
  if (base == nullptr || !verrouTraiteIci(*base) || !base->GetModificationsEnCours() ||
      (base->GetModeOuverture() == GOF_LectureSeule && !base->ConversionChargementEnCours()) || !tenu())
    return verrouExecuter(contexte, numeroBase, delta, cours);
  const std::int32_t niveau = ModifierVerrouCompactage(contexte, delta, numeroBase);
  const TNetTransaction* courante = base->GetTransactionCourante();
  if (courante == nullptr || !courante->GetSansJournal()) base->OuvrirSession();
  return niveau;
}

void InitialiserOrdreVerrouCompactage() { EnregistrerClasse(TOrdreVerrouCompactage::ClasseStatique()); }

}  // namespace brevanor
