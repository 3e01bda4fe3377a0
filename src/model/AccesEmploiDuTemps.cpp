/*
 * Writes, creates and deletes the course held in the course table's current-record buffer, and
 * builds the errors these steps answer. The caller places the table on a course, or fills the
 * buffer for a new one, then calls one of the three methods, which work through that shared buffer
 * and cursor. Each copies what it needs out of the buffer before a reload or a relation change can
 * overwrite it. A null result means success; a refusal of the course table comes back wrapped with
 * code 100, while a failed removal of a father-child relation is passed on as it is.
 */
#include "model/AccesEmploiDuTemps.h"

#include <cstring>

#include "core/objets/Format.h"
#include "core/services/Qo.h"
#include "model/Cours.h"
#include "model/PositionGardee.h"
#include "model/RelationCours.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {
// The indexes 0 and 1 are the ones Construire fills and the two getters read, so the three places
// must change together.
constexpr TProprieteDeclaree accesProprietes[] = {{"CodeErreur", "Cardinal", tkInteger, nullptr, true, 0},
                                                  {"CodeTable", "Cardinal", tkInteger, nullptr, true, 1}};
}  // namespace

// The parent named in each line is the C++ base class of the header; a class moved in the
// hierarchy has to be changed in both places.
BV_DEFINIR_CLASSE(TErreurEmploiDuTemps, TResultat)
BV_DEFINIR_CLASSE(TErreurArgumentsInvalides, TErreurEmploiDuTemps)
BV_DEFINIR_CLASSE(TErreurArticleInexistant, TErreurEmploiDuTemps)
BV_DEFINIR_CLASSE(TErreurOperationRefusee, TErreurEmploiDuTemps)
BV_DEFINIR_CLASSE(TErreurNonImplemente, TErreurEmploiDuTemps)
BV_DEFINIR_CLASSE_COMPLETE(TErreurAccesEmploiDuTemps, TErreurEmploiDuTemps, ::brevanor::TClasse, accesProprietes)
BV_DEFINIR_CLASSE(TErreurCreation, TErreurAccesEmploiDuTemps)
BV_DEFINIR_CLASSE(TErreurModification, TErreurAccesEmploiDuTemps)
BV_DEFINIR_CLASSE(TErreurSuppression, TErreurAccesEmploiDuTemps)
BV_DEFINIR_CLASSE(TAccesEmploiDuTemps, TObject)

std::string TErreurEmploiDuTemps::Message() { return std::string(NomClasse()); }

// Copies the constructor's values into the published properties, which the getters and Message
// read instead of the fields Code and Table. Interne is cleared once attached, so a second call
// does not attach it again.
void TErreurAccesEmploiDuTemps::Construire() {
  TErreurEmploiDuTemps::Construire();
  SetCardinal(0, Code);
  SetCardinal(1, Table);
  if (Interne != nullptr) AjouterResultat(Interne);
  Interne = nullptr;
}

std::uint32_t TErreurAccesEmploiDuTemps::GetCodeErreur() { return GetCardinal(0); }
std::uint32_t TErreurAccesEmploiDuTemps::GetCodeTable() { return GetCardinal(1); }

// Only tables 1 and 2 add a suffix, and codes without a text of their own fall to the default:
// table 1 with code 106 in a TErreurModification gives "TErreurModification/Cours : Qo_Resultat =
// " and the value QoStatut has when the message is asked for, not when the error arose.
std::string TErreurAccesEmploiDuTemps::Message() {
  std::string m(NomClasse());
  const std::uint32_t table = GetCodeTable();
  if (table == 1) m += "/Cours";
  if (table == 2) m += "/RelationCoursRessource";
  switch (GetCodeErreur()) {
    case 100: return m + " : " + (NombreResultats() > 0 ? Resultat(0)->Message() : std::string());
    case 101: return m + " : Acces privée interdite pour cette opération";
    case 102: return m + " : le mode test est read-only";
    case 103: return m + " : le mode test n'est pas implémenté pour cette opération";
    default: return m + " : Qo_Resultat = " + std::to_string(static_cast<std::int32_t>(QoStatut));
  }
}

// The base is looked up by its number at each call and no pointer to it is kept; without a context
// the answer is null.
TNetBase* TAccesEmploiDuTemps::Base() const {
  return Contexte != nullptr ? Contexte->BaseExistante(NumeroBase) : nullptr;
}

namespace {
// The pointer leads into the table's own buffer: what is written through it is what the next
// write-back stores, and a reload replaces it.
TypeCours* accesCourant(TNetGenre* t) { return reinterpret_cast<TypeCours*>(t->Article()); }
}  // namespace

TResultat* TAccesEmploiDuTemps::EnregistrerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  const std::uint32_t numero = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  if (numero == 0) return Creer<TErreurModification>(TableAccesCours, 109u);
  // The edited course is copied out first, because the reload that follows puts the stored record
  // over it. Both versions are needed to see whether the course stops being a child.
  TypeCours change = *accesCourant(t);
  (void)TypeQo::Relire(t->Curseur());
  const TypeCours stocke = *accesCourant(t);
  // From here to the memcpy an early return leaves the stored record in the buffer, so the refused
  // edit is gone from it.
  if (TCours::ReferenceInvalide(base, change)) return Creer<TErreurModification>(TableAccesCours, 106u);
  if (stocke.Parente == PC_CoursFils && change.Parente != PC_CoursFils) {
    if (TErreur* e = SupprimerRelationDuFils(base, numero)) return e;
  }
  if (change.IdentifiantCours == 0) change.IdentifiantCours = TCours::IdentifiantSuivant(base);
  // The flag is 1 when Alternance equals what CalculerAlternance gives for this very course, and 0
  // when it differs.
  change.AlternanceAutomatique = change.Alternance == TCours::CalculerAlternance(base, change, {}) ? 1 : 0;
  change.DerniereModif = platform::MaintenantDateHeure();
  // The reload removed the edit from the buffer, so the completed copy goes back before the table
  // writes it.
  std::memcpy(accesCourant(t), &change, sizeof change);
  if (TErreur* e = t->ModifierArticleCourant()) return Creer<TErreurModification>(TableAccesCours, static_cast<TResultat*>(e));
  return nullptr;
}

TResultat* TAccesEmploiDuTemps::CreerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TErreurCreation>(TableAccesCours, 109u);
  TypeCours nouveau = *accesCourant(t);
  // The father's number is set aside before CoursPere is cleared; it stays 0 for a course that is
  // not a child, and then no relation is made below.
  const std::uint32_t pere = nouveau.Parente == PC_CoursFils ? nouveau.CoursPere : 0;
  nouveau.CoursPere = 0;  // set from the relations once the course exists
  TResultat* erreur = nullptr;
  // A child must name a father that exists. This is checked before anything is created, so a
  // refusal here has nothing to undo.
  if (TCours::ReferenceInvalide(base, nouveau) || (nouveau.Parente == PC_CoursFils && !TCours::Existe(base, pere))) {
    erreur = Creer<TErreurCreation>(TableAccesCours, 106u);
  } else {
    if (nouveau.IdentifiantCours == 0) nouveau.IdentifiantCours = TCours::IdentifiantSuivant(base);
    nouveau.AlternanceAutomatique = nouveau.Alternance == TCours::CalculerAlternance(base, nouveau, {}) ? 1 : 0;
    nouveau.DerniereModif = platform::MaintenantDateHeure();
    std::memcpy(accesCourant(t), &nouveau, sizeof nouveau);
    if (TErreur* e = t->CreerArticleCourant()) {
      erreur = Creer<TErreurCreation>(TableAccesCours, static_cast<TResultat*>(e));
    } else if (pere != 0) {
      // The new course's number is read before the relation is made, as both the undoing and the
      // return to the course need it.
      const std::uint32_t cree = TypeQo::ArticleCourant(t->Curseur());
      if (TErreur* r = CreerArticleRelationCours(base, pere, cree)) {
        // The new course goes again: nothing of the creation stays.
        {
          // The deletion's own result is released: the error reported is the relation's, which
          // caused the undoing.
          TPositionGardee garde(t);
          if (t->AllerA(cree)) Liberer(t->SupprimerArticleCourant());
        }
        erreur = Creer<TErreurCreation>(TableAccesCours, static_cast<TResultat*>(r));
      } else {
        // CoursPere is refreshed from the relation just made, then the cursor goes back to the new
        // course, so that it is current with its father in the buffer.
        TCours::RafraichirCoursPere(base, cree);
        (void)t->AllerA(cree);
      }
    }
  }
  // The failures above set erreur instead of returning, so that they all pass by this reload. Only
  // the missing table or cursor returns earlier, having no buffer to reload.
  if (erreur != nullptr) (void)TypeQo::Relire(t->Curseur());
  return erreur;
}

TResultat* TAccesEmploiDuTemps::SupprimerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  const std::uint32_t numero = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  if (numero == 0) return Creer<TErreurSuppression>(TableAccesCours, 109u);
  (void)TypeQo::Relire(t->Curseur());
  // The children are counted before the relation or the course is touched, so a father refused
  // with 107 is left whole.
  if (NombreCoursFils(base, numero) > 0) return Creer<TErreurSuppression>(TableAccesCours, 107u);
  // The cursor is placed on the course again after this step, since the deletion acts on whatever
  // record is current.
  if (TErreur* e = SupprimerRelationDuFils(base, numero)) return e;
  (void)t->AllerA(numero);
  if (TErreur* e = t->SupprimerArticleCourant()) return Creer<TErreurSuppression>(TableAccesCours, static_cast<TResultat*>(e));
  return nullptr;
}

void InitialiserAccesEmploiDuTemps() {
  // The base classes stand ahead of the classes derived from them; a new error class belongs after
  // its parent.
  for (const TClasse* c : {&TErreurEmploiDuTemps::ClasseStatique(), &TErreurArgumentsInvalides::ClasseStatique(),
                           &TErreurArticleInexistant::ClasseStatique(), &TErreurOperationRefusee::ClasseStatique(),
                           &TErreurNonImplemente::ClasseStatique(), &TErreurAccesEmploiDuTemps::ClasseStatique(),
                           &TErreurCreation::ClasseStatique(), &TErreurModification::ClasseStatique(),
                           &TErreurSuppression::ClasseStatique()})
    EnregistrerClasse(*c);
}

}  // namespace brevanor
