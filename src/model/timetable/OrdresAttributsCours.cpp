/*
 * Six timetable orders change one attribute on a list of courses, and a shared base carries their
 * wire, their refusals and their writes. A request is read back into Cours and the order's own
 * parameters. Traiter then clears Refus, checks Pret, holds the course table's position and works
 * through the list, adding a code to Refus for a course it turns down and going on to the next.
 * Writes pass through EcrireCoursModifie, which edits the table's shared buffer; where children
 * follow their father, EnGroupe wraps the group in a transaction. A returned TResultat belongs to
 * whoever receives it, so an error that is not handed on is released.
 */
#include "model/timetable/OrdresAttributsCours.h"

#include <string>

#include "core/objects/Serialisation.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreAttributCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreVerrouCours, TOrdreAttributCours)
BV_DEFINIR_CLASSE(TOrdreEchecCours, TOrdreAttributCours)
BV_DEFINIR_CLASSE(TOrdreModifierMatiereCours, TOrdreAttributCours)
BV_DEFINIR_CLASSE(TOrdreFractionnabiliteCours, TOrdreAttributCours)
BV_DEFINIR_CLASSE(TOrdreAncrageCoursPere, TOrdreAttributCours)
BV_DEFINIR_CLASSE(TOrdreEnumCours, TOrdreAttributCours)

namespace {

// A read answers the number of bytes it got; any other count than the expected one raises, so a
// truncated request never leaves a parameter half read and taken as good.
void attributsLireExact(std::int32_t lus, std::int32_t attendus) {
  if (lus != attendus) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

void attributsEcrireOctet(IFormatter* f, std::uint8_t v) { (void)f->EcrireBloc(&v, 1); }
void attributsLireOctet(IFormatter* f, std::uint8_t& v) { attributsLireExact(f->LireBloc(&v, 1), 1); }
// A Boolean is checked only for a positive count, without assuming how many bytes it takes on the
// wire.
void attributsLireBooleen(IFormatter* f, bool& v) {
  if (f->LireBooleen(v) <= 0) throw platform::EErreurFlux(MsgErreurLectureFlux);
}
void attributsLireEntier(IFormatter* f, std::int32_t& v) { attributsLireExact(f->LireEntier(v), 4); }

constexpr std::uint8_t RefusCoursAbsent = 1;
constexpr std::uint8_t RefusCoursFils = 5;
constexpr std::uint8_t RefusPasPere = 6;
constexpr std::uint8_t RefusNonPlace = 7;
constexpr std::uint8_t RefusPlace = 8;
constexpr std::uint8_t RefusEcritureFils = 24;
constexpr std::uint8_t RefusTropArrangements = 28;

// These are the same three states that TOrdreVerrouCours can set, so a course it has locked still
// counts as placed and its lock can be changed again later.
bool attributsEstPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

}  // namespace

// ---------------------------------------------------------------------------
// The common part

void TOrdreAttributCours::SerialiserModeRequete(IFormatter* f) {
  // The parent's part goes first, then the courses, then the derived order's parameters; each
  // reader below takes them in this same order, so a field added on one side must be added at the
  // same place on the other.
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
}

void TOrdreAttributCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, Cours);
}

void TOrdreAttributCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreAttributCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

// The base is tested before it is passed to TCours::Table. Each Traiter here calls this before it
// builds its TPositionGardee, and the write helpers use the table and the timetable access without
// testing them again.
bool TOrdreAttributCours::Pret() const {
  return NetBase() != nullptr && AccesEmploiDuTemps() != nullptr && TCours::Table(NetBase()) != nullptr;
}

// Needs Pret to have answered true. It moves the table to the course and leaves it there, which is
// why each Traiter holds a TPositionGardee around its calls. The changer receives the table's own
// buffer, not a copy, and must not move the table while it works.
TResultat* TOrdreAttributCours::EcrireCoursModifie(std::uint32_t cours,
                                                   const std::function<void(TypeCours&)>& changer) {
  TNetGenre* table = TCours::Table(NetBase());
  if (cours == 0 || !table->AllerA(cours)) return Creer<TErreurArticleInexistant>();
  changer(*reinterpret_cast<TypeCours*>(table->Article()));
  return AccesEmploiDuTemps()->EnregistrerCoursCourant();
}

// The caller owns the answer. There are three ways out: the work's error after an undo, the
// commit's own error, or the work's answer once the commit has succeeded.
TResultat* TOrdreAttributCours::EnGroupe(const std::function<TResultat*()>& travail) {
  TTransactionGardee transaction(NetBase()->DebuterTransaction(false));
  TResultat* r = travail();  // an exception: the guard undoes the group as it passes
  if (r != nullptr && r->EstErreur()) {
    transaction.Annuler();
    return r;
  }
  // The commit can fail although the work went well; its error then replaces the work's answer,
  // which is released here because nobody else will receive it.
  if (TErreur* e = transaction.Valider()) {
    Liberer(r);
    return e;
  }
  return r;
}

// A commit that fails comes back with filsEchoue still false, so IssueDuGroupe treats it like the
// course's own error and ends the order. Only a failed child write raises the flag.
TResultat* TOrdreAttributCours::EcrireAvecFils(std::uint32_t cours, bool pere,
                                               const std::function<void(TypeCours&)>& changer,
                                               const std::function<void(TypeCours&)>& changerFils,
                                               const std::function<bool(const TypeCours& fils)>& retenir,
                                               bool& filsEchoue) {
  filsEchoue = false;
  TNetBaseZoK* base = NetBase();
  return EnGroupe([&]() -> TResultat* {
    // The course itself is written before its children; if that fails, no child is touched and the
    // flag stays false.
    if (TResultat* e = EcrireCoursModifie(cours, changer)) return e;
    if (!pere) return nullptr;
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      TypeCours f;
      // The child is read into a local copy, so retenir judges its stored values before they are
      // changed. A child that can no longer be read is passed over, and an empty retenir keeps all
      // the others.
      if (!TCours::Lire(base, fils, f) || (retenir && !retenir(f))) continue;
      if (TResultat* e = EcrireCoursModifie(fils, changerFils)) {
        // The flag is raised before the error goes back to EnGroupe, which then undoes the father
        // and the children already written.
        filsEchoue = true;
        return e;
      }
    }
    return nullptr;
  });
}

TResultat* TOrdreAttributCours::IssueDuGroupe(TResultat* r, bool filsEchoue) {
  if (r == nullptr) return nullptr;
  if (!filsEchoue) return r;  // the course's own write error ends the order
  Liberer(r);  // the father's group is undone: said, never taken as done
  TEmploiDuTemps::AjouterRefus(Refus, RefusEcritureFils);
  return nullptr;
}

// Works in two passes. The first judges the whole list and collects the groups, the second writes
// them, so refus sees the courses as they were before this order wrote anything. Take Cours = {10,
// 0, 12}, where 10 is a father of 11 and 13 and refus accepts 10 and 12: groupes becomes {10, 11,
// 13} and {12}, and the 0 adds refusal 1.
TResultat* TOrdreAttributCours::ChangerAvecFils(const std::function<std::uint8_t(std::uint32_t)>& refus,
                                                const std::function<void(TypeCours&)>& changer) {
  TNetBaseZoK* base = NetBase();
  std::vector<std::vector<std::uint32_t>> groupes;
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursAbsent);
      continue;
    }
    // Only listed courses are put to refus; the children added below follow their father without
    // being asked.
    if (const std::uint8_t code = refus(c); code != 0) {
      TEmploiDuTemps::AjouterRefus(Refus, code);
      continue;
    }
    std::vector<std::uint32_t> groupe{c};
    if (article.Parente == PC_CoursPere)
      for (std::uint32_t fils : TCours::GetCoursFils(base, c)) groupe.push_back(fils);
    groupes.push_back(std::move(groupe));
  }
  for (const std::vector<std::uint32_t>& groupe : groupes) {
    TResultat* r = EnGroupe([&]() -> TResultat* {
      for (std::uint32_t c : groupe) {
        // A course that has gone since the first pass is skipped; without this test
        // EcrireCoursModifie would answer TErreurArticleInexistant and end the order.
        if (!TCours::Existe(base, c)) continue;
        if (TResultat* e = EcrireCoursModifie(c, changer)) return e;
      }
      return nullptr;
    });
    // Groups committed before this one stay written. Here a child's error ends the order too: it
    // is not turned into a refusal as IssueDuGroupe does.
    if (r != nullptr) return r;  // the write error ends the order
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Lock and failure

void TOrdreVerrouCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  attributsEcrireOctet(f, Mode);
}

void TOrdreVerrouCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  attributsLireOctet(f, Mode);
}

TResultat* TOrdreVerrouCours::Traiter() {
  Refus.clear();
  // The bound on Mode also protects the index into the three-entry table below.
  if (!Pret() || Mode > 2) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TPositionGardee garde(TCours::Table(base));
  // The mode is the index, so the order of the entries is part of the wire's meaning: mode 1 gives
  // EC_Impose.
  static constexpr std::uint8_t etats[3] = {EC_Pose, EC_Impose, EC_ToujoursPose};
  const std::uint8_t etat = etats[Mode];
  return ChangerAvecFils(
      [&](std::uint32_t c) { return attributsEstPlace(TCours::GetEtat(base, c)) ? std::uint8_t{0} : RefusNonPlace; },
      [&](TypeCours& c) { c.Etat = etat; });
}

void TOrdreEchecCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  attributsEcrireOctet(f, Raison);
}

void TOrdreEchecCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  attributsLireOctet(f, Raison);
}

TResultat* TOrdreEchecCours::Traiter() {
  Refus.clear();
  if (!Pret() || Raison > 11) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TPositionGardee garde(TCours::Table(base));
  return ChangerAvecFils(
      [&](std::uint32_t c) { return attributsEstPlace(TCours::GetEtat(base, c)) ? RefusPlace : std::uint8_t{0}; },
      [&](TypeCours& c) {
        // Reason 4 gives EC_EnEchec with RaisonEchec 4, reason 11 gives EC_NonPlace with 0. Reason
        // 0 also stores 0 but under EC_EnEchec, so Etat and not RaisonEchec tells the two apart.
        c.Etat = Raison == 11 ? EC_NonPlace : EC_EnEchec;
        c.RaisonEchec = Raison == 11 ? 0 : Raison;
      });
}

// ---------------------------------------------------------------------------
// Subject

void TOrdreModifierMatiereCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  const std::uint32_t ident = Matiere != 0 ? TMatiere::GetIdent(NetBase(), Matiere) : 0;
  // An ident of 0 means "keep the subject" to the reader, so a subject without an ident must raise
  // here instead of travelling as 0 and changing the order's sense.
  if (Matiere != 0 && ident == 0)
    throw ESerialisationReferenceInvalide("TOrdreModifierMatiereCours : matiere " + std::to_string(Matiere));
  (void)f->EcrireCardinal(ident);
  (void)f->EcrireEntier(Modalite);
}

void TOrdreModifierMatiereCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  std::uint32_t ident = 0;
  attributsLireExact(f->LireCardinal(ident), 4);
  attributsLireEntier(f, Modalite);
  Matiere = ident != 0 ? TMatiere::NumeroDIdent(NetBase(), ident) : 0;
  // Matiere is 0 both when no subject was sent and when the ident is unknown; this flag keeps the
  // second case from passing as "keep the subject" in Traiter.
  MatiereInconnue = ident != 0 && Matiere == 0;
}

TResultat* TOrdreModifierMatiereCours::Traiter() {
  Refus.clear();
  // An empty list succeeds at once, before the base or the subject is looked at.
  if (Cours.empty()) return nullptr;
  if (!Pret()) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  if (MatiereInconnue || (Matiere != 0 && !TMatiere::Existe(base, Matiere))) return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(TCours::Table(base));
  // Only the low byte is stored: a Modalite of 257 is written as 1.
  const auto modalite = static_cast<std::uint8_t>(Modalite);
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursAbsent);
      continue;
    }
    // With Matiere at 0 the course's present subject is written back. The children that follow had
    // that same subject, so only their modality can change.
    const std::uint32_t matiere = Matiere != 0 ? Matiere : article.Matiere;
    const auto changer = [&](TypeCours& x) {
      x.Matiere = matiere;
      x.ModaliteDElection = modalite;
    };
    bool filsEchoue = false;
    TResultat* r = EcrireAvecFils(
        c, article.Parente == PC_CoursPere, changer, changer,
        [&](const TypeCours& f) {
          // The comparison uses the copy read before the father was written. For a father with
          // subject 7 and modality 1, a child with 7 and 1 follows the change, while a child with
          // 9 and 1 keeps its own values.
          return f.Matiere == article.Matiere && f.ModaliteDElection == article.ModaliteDElection;
        },
        filsEchoue);
    // The stamp comes only after the group is committed; a group that was undone leaves no mark of
    // a change.
    if (r == nullptr)
      (void)MarquerModificationRessourcesCours(base, c, ModificationsZokEtActualise,
                                               TypeDomaineHebdomadaire::AnneeEntiere());  // a stamp never refuses
    if (TResultat* fin = IssueDuGroupe(r, filsEchoue)) return fin;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Divisibility and anchoring

void TOrdreFractionnabiliteCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  (void)f->EcrireBooleen(Fractionnable);
}

void TOrdreFractionnabiliteCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  attributsLireBooleen(f, Fractionnable);
}

TResultat* TOrdreFractionnabiliteCours::Traiter() {
  Refus.clear();
  if (!Pret()) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TPositionGardee garde(TCours::Table(base));
  const std::uint8_t valeur = Fractionnable ? 1 : 0;
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursAbsent);
      continue;
    }
    // A child is not changed on its own here; it can only follow its father through the group
    // below.
    if (article.Parente == PC_CoursFils) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursFils);
      continue;
    }
    const auto changer = [&](TypeCours& x) { x.Fractionnable = valeur; };
    bool filsEchoue = false;
    // A child whose value already differed from the father's old one is left alone, so a
    // divisibility set apart on that child survives.
    TResultat* r = EcrireAvecFils(
        c, article.Parente == PC_CoursPere, changer, changer,
        [&](const TypeCours& f) { return f.Fractionnable == article.Fractionnable; }, filsEchoue);
    if (TResultat* fin = IssueDuGroupe(r, filsEchoue)) return fin;
  }
  return nullptr;
}

void TOrdreAncrageCoursPere::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  (void)f->EcrireBooleen(Ancre);
}

void TOrdreAncrageCoursPere::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  attributsLireBooleen(f, Ancre);
}

TResultat* TOrdreAncrageCoursPere::Traiter() {
  Refus.clear();
  if (!Pret()) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TPositionGardee garde(TCours::Table(base));
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursAbsent);
      continue;
    }
    if (article.Parente != PC_CoursPere) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusPasPere);
      continue;
    }
    // Only releasing depends on the engine's count, so anchoring works with no engine installed.
    // The engine is asked before the write, and a father it turns down keeps its present value.
    if (!Ancre) {
      IServicesMoteur* moteur = ContexteOrdre != nullptr
                                    ? ServicesMoteur(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase))
                                    : nullptr;
      if (moteur == nullptr) return Creer<TErreurNonImplemente>();
      std::uint32_t nombre = 0;
      if (moteur->TropArrangementsFils(c, nombre)) {
        TEmploiDuTemps::AjouterRefus(Refus, RefusTropArrangements);
        continue;
      }
    }
    // Just the father's record is written, hence no EnGroupe: anchored stores 0, released stores
    // 1, and the children's own records stay as they are. A write error ends the order, with the
    // fathers before it already written.
    if (TResultat* e = EcrireCoursModifie(c, [&](TypeCours& x) { x.CoursFilsVolatiles = Ancre ? 0 : 1; })) return e;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Enumerated fields

void TOrdreEnumCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  (void)f->EcrireEntier(Genre);
  (void)f->EcrireEntier(Valeur);
}

void TOrdreEnumCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  attributsLireEntier(f, Genre);
  attributsLireEntier(f, Valeur);
}

TResultat* TOrdreEnumCours::Traiter() {
  Refus.clear();
  // The range test relies on the kinds being consecutive from 0 to 5. It also lets the switch
  // below use its default branch for EK_ChoixSemaine alone.
  if (!Pret() || Genre < EK_StatusExportMorVane || Genre > EK_ActualiserPere) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TPositionGardee garde(TCours::Table(base));
  const auto valeur = static_cast<std::uint8_t>(Valeur);
  TResultat* premiere = nullptr;  // the first error is the order's result
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusCoursAbsent);
      continue;
    }
    const bool pere = article.Parente == PC_CoursPere;
    // Kind 1 with value 0 is accepted on any course, so the mode can be reset on one that is not a
    // father; kind 5 makes sense only for a father, whatever the value.
    if ((Genre == EK_ModeRepartitionReel && !pere && Valeur != 0) || (Genre == EK_ActualiserPere && !pere)) {
      TEmploiDuTemps::AjouterRefus(Refus, RefusPasPere);
      continue;
    }
    // Worked out once, before the group starts, and only for the two kinds that write the bit; the
    // other kinds leave InfosCours untouched.
    const bool inutilisee = (Genre == EK_ModeRepartitionReel || Genre == EK_ActualiserPere) &&
                            TCours::RessourceInutilisee(base, c, false, true);
    const auto bitInutilisee = [inutilisee](TypeCours& x) {
      // The bit is cleared first and then set if needed, so a stale 1 disappears and the other
      // bits of InfosCours are kept.
      x.InfosCours = static_cast<std::uint16_t>((x.InfosCours & ~C_BitRessourceInutilisee) |
                                                (inutilisee ? C_BitRessourceInutilisee : 0));
    };
    const auto changer = [&](TypeCours& x) {
      switch (Genre) {
        case EK_StatusExportMorVane: x.StatusExportMorVane = valeur; break;
        case EK_ModeRepartitionReel:
          x.ModeRepartitionReel = valeur;
          bitInutilisee(x);
          break;
        case EK_ActualiserPere: bitInutilisee(x); break;
        case EK_ImpressionMonoBloc: x.ImpressionMonoBloc = valeur; break;
        case EK_TypeImpressionSeances: x.TypeImpressionSeances = valeur; break;
        default: x.ChoixSemaine = valeur; break;
      }
    };
    bool filsEchoue = false;
    // The father argument is true for kind 0 alone, so the other kinds write just the listed
    // course. The empty retenir makes all readable children take the value, even one that differed
    // from its father.
    TResultat* r = EcrireAvecFils(
        c, Genre == EK_StatusExportMorVane && pere, changer,
        [&](TypeCours& x) { x.StatusExportMorVane = valeur; }, {}, filsEchoue);
    if (r == nullptr) continue;
    // IssueDuGroupe is not used here because it would hand back the course's own error and stop
    // the loop; this order keeps that error in premiere and carries on.
    if (filsEchoue) {
      Liberer(r);
      TEmploiDuTemps::AjouterRefus(Refus, RefusEcritureFils);
    } else if (premiere == nullptr) {
      premiere = r;
    } else {
      Liberer(r);  // a later error never replaces the first
    }
  }
  return premiere;
}

// Registers the six orders but not their shared base. An order class added above is registered
// only if it also gets a line here.
void InitialiserOrdresAttributsCours() {
  EnregistrerClasse(TOrdreVerrouCours::ClasseStatique());
  EnregistrerClasse(TOrdreEchecCours::ClasseStatique());
  EnregistrerClasse(TOrdreModifierMatiereCours::ClasseStatique());
  EnregistrerClasse(TOrdreFractionnabiliteCours::ClasseStatique());
  EnregistrerClasse(TOrdreAncrageCoursPere::ClasseStatique());
  EnregistrerClasse(TOrdreEnumCours::ClasseStatique());
}

}  // namespace brevanor
