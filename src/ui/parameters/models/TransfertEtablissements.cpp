/*
 * Moves the records of one or more source schools into a destination school, then deletes the
 * sources. The public call asks for confirmation, stores the direction in Destination and Sources,
 * and runs the protected steps, which read those two members and stop at the first false. A
 * refused move is not an error in the GEP steps for divisions, groups, subjects and teachers: the
 * record is put aside and deleted at the end of its step. A refusal that does count travels from
 * tetExecuter to Refuser, which leaves its text in Refus for the final message.
 */
#include "ui/parameters/models/TransfertEtablissements.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "model/orders/OrdresDB.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::uint8_t tetGenreConfirmation = 1, tetOuiNon = 1 | 2;
constexpr std::int32_t tetOui = 6;

// The current record's number of a table; 0 without one.
std::uint32_t tetCourant(TNetGenre* table) {
  // Depends on where the last search left the cursor, so it has to be called right after a
  // successful one.
  return table != nullptr && table->Curseur() != nullptr ? TypeQo::ArticleCourant(table->Curseur()) : 0;
}

// A procedure's outcome: its error kept for the refusal; true on success.
template <class F>
bool tetExecuter(TResultatParCode*& refus, F&& procedure) {
  // On success the procedure's result is freed at once and refus stays as it was. On failure the
  // result passes to refus, after whatever refus held is freed, and the caller then owns it; the
  // steps hand it to Refuser, which frees it.
  TResultatParCode* r = nullptr;
  if (procedure(&r)) {
    Liberer(r);
    return true;
  }
  Liberer(refus);
  refus = r;
  return false;
}

}  // namespace

TTransfertEtablissements::TTransfertEtablissements(TContexteApplication& contexte)
    : Contexte(contexte), Base(contexte.BaseCourante()) {}

bool TTransfertEtablissements::EstSource(std::uint32_t etablissement) const {
  return std::find(Sources.begin(), Sources.end(), etablissement) != Sources.end();
}

bool TTransfertEtablissements::Refuser(TResultatParCode* resultat) {
  // The text is copied before the result that carries it is freed. The constant false lets a step
  // end with a plain return of this call, and a null result leaves an empty text.
  Refus = resultat != nullptr ? resultat->Message() : std::string();
  Liberer(resultat);
  return false;
}

bool TTransfertEtablissements::SensDepuisPage(TNetBase* base, std::uint32_t etablissementAffiche,
                                              std::uint32_t& destination, std::vector<std::uint32_t>& sources) {
  TNetGenre* t = TEtablissement::Table(base);
  const TPositionGardee garde(t);
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  std::uint32_t second = 0;
  // This search changes the table's current record, hence the position guard taken above it. With
  // main school 4 and second school 9, a page showing 9 gives destination 4 and source 9, and a
  // page showing 4 gives the reverse. Any other school is refused, with the two outputs left
  // untouched.
  if (TEtablissement::ChercherParRang(base, 1)) second = TEtablissement::NumeroCourant(base);
  if (principal == 0 || second == 0 || (etablissementAffiche != principal && etablissementAffiche != second))
    return false;
  destination = etablissementAffiche == principal ? second : principal;
  sources = {etablissementAffiche};
  return true;
}

bool TTransfertEtablissements::TransfererEtablissement(std::uint32_t destination,
                                                       const std::vector<std::uint32_t>& sources) {
  Refus.clear();
  if (Base == nullptr || sources.empty()) return false;
  const std::string question =
      Formater(TraduireOuCle("WinTransfertEtablissementConfirmer"),
               {TEtablissement::GetNom(Base, sources.front()), TEtablissement::GetNom(Base, destination)});
  if (AfficherMessageDonnees(&Contexte, question, tetGenreConfirmation, tetOuiNon) != tetOui) return false;
  // The direction is stored only after a Yes, and before the transaction, because the steps take
  // no arguments and read it from these members.
  Destination = destination;
  Sources = sources;
  const bool fait = EssayerDansTransaction(Base, [this] {
    // The order matters. Services are deleted after the subject and teacher steps, which may have
    // linked some of them to records of the destination, and the schools come last because the
    // source must be emptied before it is deleted. The short circuit means that no step runs after
    // a refused one.
    return TransfererDivisionsGEP() && TransfererGroupesGEP() && TransfererMatieresGEP() &&
           TransfererProfesseursGEP() && SupprimerServicesGEP() && TransfererClasses() && TransfererEtablissements();
  });
  // Shown once the transaction is over, so the message box does not hold it open.
  if (!fait) (void)AfficherMessageDonnees(&Contexte, Refus);
  return fait;
}

bool TTransfertEtablissements::ChoisirEtablissementAConserver(IConfirmationEtablissementAConserver& confirmation,
                                                              std::uint32_t& destination,
                                                              std::vector<std::uint32_t>& sources) {
  if (Base == nullptr) return false;
  TNetGenre* t = TEtablissement::Table(Base);
  const TPositionGardee garde(t);
  std::uint32_t etablissements[2] = {0, 0};
  std::vector<std::pair<std::string, bool>> options;
  for (const std::int32_t rang : {0, 1}) {
    if (!TEtablissement::ChercherParRang(Base, rang)) return false;
    etablissements[rang] = TEtablissement::NumeroCourant(Base);
    options.emplace_back(TEtablissement::GetLibelleCompletCourant(Base), rang == 0);
  }
  const std::string texte = TraduireOuCle("WinTransfertEtablissementConserverMessage") + "\r\n\r\n" +
                            TraduireOuCle("WinTransfertEtablissementConserverMessage2");
  if (confirmation.Confirmer("Fusionner les 2 établissements", texte, options) != 1) return false;
  // Only the first box is looked at. With schools 4 and 9 at ranks 0 and 1, a ticked first box
  // keeps 4 and makes 9 the source, whatever the second box says; an unticked one keeps 9, even
  // when neither box is ticked.
  const bool premier = options.front().second;
  destination = etablissements[premier ? 0 : 1];
  sources = {etablissements[premier ? 1 : 0]};
  return true;
}

// ---- The steps ------------------------------------------------------------------------------

bool TTransfertEtablissements::TransfererDivisionsGEP() {
  const TPositionGardee garde(TDivisionGEP::Table(Base));
  std::vector<std::uint32_t> echecs;
  for (const std::uint32_t source : Sources)
    for (const std::uint32_t d : TDivisionGEP::DivisionsDEtablissement(Base, source)) {
      TResultatParCode* r = nullptr;
      // A refused move only puts the division on the list, and its error is dropped on purpose.
      // The refused divisions are then deleted in one call, and only a failure of that deletion
      // makes the step fail.
      if (!TDivisionGEP::ModifierEtablissement(Base, d, Destination, &r)) echecs.push_back(d);
      Liberer(r);
    }
  TResultatParCode* refus = nullptr;
  return echecs.empty() ||
         tetExecuter(refus, [&](TResultatParCode** r) { return TDivisionGEP::SupprimerTableau(Base, echecs, r); }) ||
         Refuser(refus);
}

bool TTransfertEtablissements::TransfererGroupesGEP() {
  const TPositionGardee garde(TableGroupeGEP(Base));
  std::vector<std::uint32_t> groupes, echecs;
  for (const std::uint32_t source : Sources)
    (void)PourChaqueGroupeGEPDEtablissement(Base, source, [&](std::uint32_t g) {
      // The numbers are gathered before any group is changed, because moving a group alters the
      // very set being walked.
      groupes.push_back(g);
      return false;
    });
  for (const std::uint32_t g : groupes) {
    TResultatParCode* r = nullptr;
    if (!ModifierEtablissementGroupeGEP(Base, g, Destination, &r)) echecs.push_back(g);
    Liberer(r);
  }
  TResultatParCode* refus = nullptr;
  return echecs.empty() ||
         tetExecuter(refus, [&](TResultatParCode** r) { return SupprimerTableauDeGroupesGEP(Base, echecs, r); }) ||
         Refuser(refus);
}

bool TTransfertEtablissements::TransfererMatieresGEP() {
  TNetGenre* table = TMatiereGEP::Table(Base);
  const TPositionGardee garde(table);
  auto* infos = dynamic_cast<TNetBaseZoK*>(Base);
  const std::uint8_t version = infos != nullptr ? infos->Infos().VersionFichiersAdministration : 0;
  // New matricules are given only in a base of GEP origin with a file version from 4 to 7. A base
  // that is not a TNetBaseZoK counts as version 0 and so keeps its matricules.
  const bool renumeroter = TEtablissement::GetOrigineConstruction(Base) == OrigineGEP && version >= 4 && version <= 7;
  // Incremented before use, so the first subject gets 1001. It is declared outside the loops so
  // that subjects of several sources do not receive the same number.
  std::uint32_t compteur = 1000;
  std::vector<std::uint32_t> echecs;
  TResultatParCode* refus = nullptr;
  for (const std::uint32_t source : Sources)
    for (const std::uint32_t m : TMatiereGEP::ListeDEtablissement(Base, source)) {
      TResultatParCode* r = nullptr;
      // A matricule refused keeps the former one; the move below then settles the subject.
      if (renumeroter) (void)TMatiereGEP::ModifierMatricule(Base, m, std::to_string(++compteur), &r);
      Liberer(r);
      r = nullptr;
      const bool deplacee = TMatiereGEP::ModifierEtablissement(Base, m, Destination, &r);
      Liberer(r);
      if (deplacee) continue;
      if (TMatiereGEP::ChercherParCode(Base, Destination, TMatiereGEP::GetCode(Base, m))) {
        // The destination already has a subject with this code, and the search has just made it
        // the current record. Its number is taken now, before the calls below use the base again.
        // Student choices, MEF links and services of the refused subject are then pointed at it,
        // so that they survive the deletion of m.
        const std::uint32_t cible = tetCourant(table);
        const std::vector<std::uint32_t> choix = TRelationMatiereEleveGEP::ListerDeMatiereGEP(Base, m);
        const std::vector<std::uint32_t> mef = TRelationMatiereMEFGEP::ListeDeMatiereGEP(Base, m);
        const std::vector<std::uint32_t> services = TServiceGEP::DeMatiereGEP(Base, m);
        if (!choix.empty() && !tetExecuter(refus, [&](TResultatParCode** x) {
              return TRelationMatiereEleveGEP::ModifierMatiereGEPTableau(Base, choix, cible, x);
            }))
          return Refuser(refus);
        if (!mef.empty() && !tetExecuter(refus, [&](TResultatParCode** x) {
              return TRelationMatiereMEFGEP::ModifierMatiereTableau(Base, mef, cible, x);
            }))
          return Refuser(refus);
        if (!services.empty() && !tetExecuter(refus, [&](TResultatParCode** x) {
              return TServiceGEP::ModifierMatiereGEPTableau(Base, services, cible, x);
            }))
          return Refuser(refus);
      }
      // Reached whether or not a counterpart was found. Without one, nothing is linked elsewhere
      // and the subject is simply deleted with the others.
      echecs.push_back(m);
    }
  // The subjects' links to a deleted GEP subject go with it.
  return echecs.empty() || tetExecuter(refus, [&](TResultatParCode** r) {
           return TMatiereGEP::SupprimerTableau(Base, echecs, true, r);
         }) || Refuser(refus);
}

bool TTransfertEtablissements::TransfererProfesseursGEP() {
  TNetGenre* table = TProfesseurGEP::Table(Base);
  const TPositionGardee garde(table);
  std::vector<std::uint32_t> echecs;
  TResultatParCode* refus = nullptr;
  for (const std::uint32_t source : Sources)
    for (const std::uint32_t p : TProfesseurGEP::DEtablissement(Base, source)) {
      TResultatParCode* r = nullptr;
      const bool deplace = TProfesseurGEP::ModifierEtablissement(Base, p, Destination, &r);
      Liberer(r);
      if (deplace) continue;
      // Same scheme as for subjects, with the individual as the key. If teacher 12 cannot move and
      // the destination holds teacher 30 for the same individual, the divisions whose main teacher
      // is 12 and the services of 12 go to 30, then 12 is deleted. These links must be changed
      // before the deletion, and a refusal here fails the whole step.
      if (TProfesseurGEP::ChercherParIndividu(Base, Destination, TProfesseurGEP::GetNumeroIndividu(Base, p))) {
        const std::uint32_t cible = tetCourant(table);
        const std::vector<std::uint32_t> divisions = TDivisionGEP::DivisionsDeProfPrincipal(Base, p);
        const std::vector<std::uint32_t> services = TServiceGEP::DeProfesseurGEP(Base, p);
        if (!divisions.empty() && !tetExecuter(refus, [&](TResultatParCode** x) {
              return TDivisionGEP::ModifierProfesseurGEPTableau(Base, divisions, cible, x);
            }))
          return Refuser(refus);
        if (!services.empty() && !tetExecuter(refus, [&](TResultatParCode** x) {
              return TServiceGEP::ModifierProfesseurGEPTableau(Base, services, cible, x);
            }))
          return Refuser(refus);
      }
      echecs.push_back(p);
    }
  return echecs.empty() || tetExecuter(refus, [&](TResultatParCode** r) {
           return TProfesseurGEP::SupprimerTableau(Base, echecs, true, r);
         }) || Refuser(refus);
}

bool TTransfertEtablissements::SupprimerServicesGEP() {
  const TPositionGardee garde(TServiceGEP::Table(Base));
  std::vector<std::uint32_t> services;
  for (const std::uint32_t source : Sources)
    for (const std::uint32_t s : TServiceGEP::DEtablissement(Base, source)) services.push_back(s);
  TResultatParCode* refus = nullptr;
  // Existence is tested again at each turn, since the list was taken beforehand and a service may
  // have gone with an earlier deletion. A service already gone is no refusal.
  for (const std::uint32_t s : services)
    if (TServiceGEP::Existe(Base, s) &&
        !tetExecuter(refus, [&](TResultatParCode** r) { return TServiceGEP::Supprimer(Base, s, r); }))
      return Refuser(refus);
  return true;
}

bool TTransfertEtablissements::TransfererClasses() {
  TNetGenre* table = TAccesClasses::Table(Base);
  const TPositionGardee garde(table);
  const std::vector<std::uint32_t> classes =
      TAccesClasses::ClassesSelon(Base, [this](const TypeClasse& c) { return EstSource(c.Etablissement); });
  TResultatParCode* refus = nullptr;
  // The change applies to the table's current record, so the cursor has to be put on each class
  // first. Unlike the GEP records, a class that cannot be moved is never deleted instead: it ends
  // the step and with it the transfer.
  for (const std::uint32_t c : classes)
    if (!table->AllerA(c) || !tetExecuter(refus, [&](TResultatParCode** r) {
          return ModifierEtablissementClasseCourante(table, Destination, r);
        }))
      return Refuser(refus);
  return true;
}

bool TTransfertEtablissements::TransfererEtablissements() {
  TResultatParCode* refus = nullptr;
  bool rangDonne = false;
  for (const std::uint32_t source : Sources) {
    TypeEtablissement s, d;
    if (!TEtablissement::Lire(Base, source, s)) continue;
    // Needed only when the main school is the one that disappears. The source goes to rank 1
    // before the destination takes rank 0, so the two never share rank 0 in between. rangDonne
    // limits this to one source.
    if (s.RangEtablissement == 0 && !rangDonne) {
      rangDonne = true;
      if (!tetExecuter(refus, [&](TResultatParCode** r) { return TEtablissement::ModifierRang(Base, source, 1, r); }) ||
          !tetExecuter(refus,
                       [&](TResultatParCode** r) { return TEtablissement::ModifierRang(Base, Destination, 0, r); }))
        return Refuser(refus);
      // The destination inherits the date of the GEP files only if it has none, 0 meaning no date,
      // and the source has one. An existing date is kept. This uses the copy in s, read before the
      // source is deleted.
      if (TEtablissement::Lire(Base, Destination, d) && d.DateFichiersGEP == 0 && s.DateFichiersGEP != 0 &&
          !tetExecuter(refus, [&](TResultatParCode** r) {
            return ExecuterSurArticleGenre(GenreEtablissement, Base, "TOrdreModifierDateFichiersGEPEtablissement",
                                           Destination, r, 0,
                                           [&](TOrdreDBReseauModal* o) { o->SetDateHeure(0, s.DateFichiersGEP); });
          }))
        return Refuser(refus);
    }
    // Comes after the rank exchange, so that the base still has a school at rank 0 once the source
    // is gone.
    if (!tetExecuter(refus, [&](TResultatParCode** r) { return TEtablissement::Supprimer(Base, source, false, r); }))
      return Refuser(refus);
  }
  (void)TEtablissement::ChercherPrincipal(Base);
  return true;
}

}  // namespace brevanor
