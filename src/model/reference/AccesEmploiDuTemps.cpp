#include "model/reference/AccesEmploiDuTemps.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {
constexpr TProprieteDeclaree accesProprietes[] = {{"CodeErreur", "Cardinal", tkInteger, nullptr, true, 0},
                                                  {"CodeTable", "Cardinal", tkInteger, nullptr, true, 1}};
}  // namespace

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
BV_DEFINIR_CLASSE(TAPIEmploiDuTemps, TObject)

std::string TErreurEmploiDuTemps::Message() { return std::string(NomClasse()); }

void TErreurAccesEmploiDuTemps::Construire() {
  TErreurEmploiDuTemps::Construire();
  SetCardinal(0, Code);
  SetCardinal(1, Table);
  if (Interne != nullptr) AjouterResultat(Interne);
  Interne = nullptr;
}

std::uint32_t TErreurAccesEmploiDuTemps::GetCodeErreur() { return GetCardinal(0); }
std::uint32_t TErreurAccesEmploiDuTemps::GetCodeTable() { return GetCardinal(1); }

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

TNetBase* TAccesEmploiDuTemps::Base() const {
  return Contexte != nullptr ? Contexte->BaseExistante(NumeroBase) : nullptr;
}

TAccesEmploiDuTemps* TAccesEmploiDuTemps::Instance(TContexteApplication& contexte, std::int32_t numeroBase) {
  return ServicesEmploiDuTemps(contexte, numeroBase).Acces;
}

void TAccesEmploiDuTemps::NotifierConseil(std::uint32_t numero, std::int32_t evenement, const TypeCours& article) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base());
  if (zok == nullptr || zok->Publisher() == nullptr) return;
  zok->Publisher()->PublierAPI(SujetConseil, evenement, &article, numero);
}

namespace {
TypeCours* accesCourant(TNetGenre* t) { return reinterpret_cast<TypeCours*>(t->Article()); }

std::uint32_t accesNumeroCourant(TNetGenre* t) {
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

// A nested transaction of the base (none for a base without transactions).
TNetTransaction* accesTransaction(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr ? zok->DebuterTransaction(false) : nullptr;
}

double accesMaintenant(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? base->Contexte()->Maintenant()
                                                         : platform::MaintenantDateHeure();
}

// The fields whose change makes a father's real distribution mode "by hand" (5).
constexpr TypeChampsCours accesChampsRepartition = TypeChampsCours{1} << CC_DomainePotentiel |
                                                   TypeChampsCours{1} << CC_Duree | TypeChampsCours{1} << CC_Periode |
                                                   TypeChampsCours{1} << CC_Ponderation |
                                                   TypeChampsCours{1} << CC_Alternance;
constexpr std::uint8_t accesRepartitionManuelle = 5;

// What a normal teaching course's write-back or creation sets from its own values.
void accesCompleterCoursNormal(TNetBase* base, TypeCours& c, const TypeCours* stocke) {
  if (c.StatutCours != SC_EnseignementNormal) return;
  if (stocke != nullptr && c.Parente == PC_CoursPere && c.ModeRepartitionReel != accesRepartitionManuelle &&
      (TCours::ChampsModifies(c, *stocke) & accesChampsRepartition) != 0)
    c.ModeRepartitionReel = accesRepartitionManuelle;
  c.AlternanceAutomatique = c.Alternance == TCours::CalculerAlternance(base, c, {}) ? 1 : 0;
}
}  // namespace

TResultat* TAccesEmploiDuTemps::EnregistrerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  const std::uint32_t numero = accesNumeroCourant(t);
  if (numero == 0) return Creer<TErreurModification>(TableAccesCours, 109u);
  TypeCours change = *accesCourant(t);
  (void)TypeQo::Relire(t->Curseur());
  const TypeCours stocke = *accesCourant(t);
  if (TCours::ReferenceInvalide(base, change)) return Creer<TErreurModification>(TableAccesCours, 106u);

  // A failure undoes every step and puts the stored record back in the buffer. A write-back
  // of the record alone is whole by itself; unlinking a child first needs the transaction.
  std::optional<TTransactionGardee> transaction;
  const auto echec = [&](TResultat* erreur) {
    if (transaction) transaction->Annuler();
    if (t->AllerA(numero)) (void)TypeQo::Relire(t->Curseur());
    return erreur;
  };
  if (stocke.Parente == PC_CoursFils && change.Parente != PC_CoursFils) {
    transaction.emplace(accesTransaction(base));
    if (TErreur* e = SupprimerRelationDuFils(base, numero)) return echec(e);
  }
  if (change.IdentifiantCours == 0) change.IdentifiantCours = TCours::IdentifiantSuivant(base);
  accesCompleterCoursNormal(base, change, &stocke);
  const bool conseil = change.StatutCours == SC_ConseilDeClasse;
  if (conseil) NotifierConseil(numero, ES_AvantModification, change);
  change.DerniereModif = accesMaintenant(base);
  if (!t->AllerA(numero)) return echec(Creer<TErreurModification>(TableAccesCours, 109u));
  // The buffer holds the stored record again: the table's write takes the change from its own
  // copy, as the current record's write does after copying the buffer and reading the stored
  // record back, and the written record is read into the buffer after it.
  TErreur* ecriture = nullptr;
  if (TypeQo::TailleArticle(t->Curseur()) == sizeof change) {
    ecriture = t->Modifier(numero, &change);
    (void)TypeQo::Relire(t->Curseur());
  } else {
    std::memcpy(accesCourant(t), &change, sizeof change);
    ecriture = t->ModifierArticleCourant();
  }
  if (ecriture != nullptr)
    return echec(Creer<TErreurModification>(TableAccesCours, static_cast<TResultat*>(ecriture)));
  if (conseil) NotifierConseil(numero, ES_ApresModification, change);
  if (transaction)
    if (TErreur* e = transaction->Valider())
      return echec(Creer<TErreurModification>(TableAccesCours, static_cast<TResultat*>(e)));
  return nullptr;
}

TResultat* TAccesEmploiDuTemps::CreerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TErreurCreation>(TableAccesCours, 109u);
  TypeCours nouveau = *accesCourant(t);
  const std::uint32_t pere = nouveau.Parente == PC_CoursFils ? nouveau.CoursPere : 0;
  nouveau.CoursPere = 0;  // set from the relations once the course exists
  if (TCours::ReferenceInvalide(base, nouveau) || (nouveau.Parente == PC_CoursFils && !TCours::Existe(base, pere))) {
    (void)TypeQo::Relire(t->Curseur());
    return Creer<TErreurCreation>(TableAccesCours, 106u);
  }
  TResultat* erreur = nullptr;
  // The creation of a child and its link are one step; a course alone is created whole.
  std::optional<TTransactionGardee> transaction;
  if (pere != 0) transaction.emplace(accesTransaction(base));
  if (nouveau.IdentifiantCours == 0) nouveau.IdentifiantCours = TCours::IdentifiantSuivant(base);
  accesCompleterCoursNormal(base, nouveau, nullptr);
  const bool conseil = nouveau.StatutCours == SC_ConseilDeClasse;
  if (conseil) NotifierConseil(0, ES_AvantCreation, nouveau);
  nouveau.DerniereModif = accesMaintenant(base);
  std::memcpy(accesCourant(t), &nouveau, sizeof nouveau);
  std::uint32_t cree = 0;
  if (TErreur* e = t->CreerArticleCourant()) {
    erreur = Creer<TErreurCreation>(TableAccesCours, static_cast<TResultat*>(e));
  } else {
    cree = TypeQo::ArticleCourant(t->Curseur());
    if (pere != 0) {
      // A failed link undoes the creation with the transaction.
      if (TErreur* r = CreerArticleRelationCours(base, pere, cree))
        erreur = Creer<TErreurCreation>(TableAccesCours, static_cast<TResultat*>(r));
      else
        TCours::RafraichirCoursPere(base, cree);
    }
    if (erreur == nullptr && TCours::GetCoursPere(base, cree) != (pere != 0 ? pere : cree))
      erreur = Creer<TErreurModification>(TableAccesCours, 106u);
  }
  if (erreur == nullptr) {
    (void)t->AllerA(cree);
    if (conseil) NotifierConseil(cree, ES_ApresCreation, *accesCourant(t));
    if (transaction)
      if (TErreur* e = transaction->Valider()) erreur = Creer<TErreurCreation>(TableAccesCours, static_cast<TResultat*>(e));
  }
  if (erreur != nullptr) {
    if (transaction) {
      transaction->Annuler();
    } else if (cree != 0 && t->AllerA(cree)) {
      Liberer(t->SupprimerArticleCourant());  // nothing of the creation stays
    }
    (void)TypeQo::Relire(t->Curseur());
  }
  return erreur;
}

TResultat* TAccesEmploiDuTemps::SupprimerCoursCourant() {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  const std::uint32_t numero = accesNumeroCourant(t);
  if (numero == 0) return Creer<TErreurSuppression>(TableAccesCours, 109u);
  (void)TypeQo::Relire(t->Curseur());
  const TypeCours cours = *accesCourant(t);
  // The refusal comes before anything changes.
  if (NombreCoursFils(base, numero) > 0) return Creer<TErreurSuppression>(TableAccesCours, 107u);

  TTransactionGardee transaction(accesTransaction(base));
  const auto echec = [&](TResultat* erreur) {
    transaction.Annuler();
    if (t->AllerA(numero)) (void)TypeQo::Relire(t->Curseur());
    return erreur;
  };
  if (Dependances != nullptr) {
    if (TResultat* r = Dependances->SupprimerDependances(numero, ModeOrdre())) {
      TErreurSuppression* e = Creer<TErreurSuppression>(TableAccesCours, 108u);
      e->AjouterResultat(r);
      return echec(e);
    }
  }
  const bool conseil = cours.StatutCours == SC_ConseilDeClasse;
  if (conseil) NotifierConseil(numero, ES_AvantSuppression, cours);
  if (TErreur* e = SupprimerRelationDuFils(base, numero)) return echec(e);
  if (!t->AllerA(numero)) return echec(Creer<TErreurSuppression>(TableAccesCours, 109u));
  if (TErreur* e = t->SupprimerArticleCourant())
    return echec(Creer<TErreurSuppression>(TableAccesCours, static_cast<TResultat*>(e)));
  if (conseil) NotifierConseil(numero, ES_ApresSuppression, cours);
  if (TErreur* e = transaction.Valider())
    return echec(Creer<TErreurSuppression>(TableAccesCours, static_cast<TResultat*>(e)));
  return nullptr;
}

namespace {
TypeRelationCoursRessource* accesRelation(TNetGenre* t) {
  return reinterpret_cast<TypeRelationCoursRessource*>(t->Article());
}
// Every reference of the relation names a record (the kind's conversion to its wire form).
bool accesRelationValide(TNetBase* base, const TypeRelationCoursRessource& r) {
  std::uint8_t reseau[TailleReseauRelationCoursRessource] = {};
  return ConvertirVersReseau(GenreRelationCoursRessource, base, &r, reseau);
}
}  // namespace

TResultat* TAccesEmploiDuTemps::EnregistrerRelationCourante() {
  TNetBase* base = Base();
  TNetGenre* t = TRelationCoursRessource::Table(base);
  const std::uint32_t numero = accesNumeroCourant(t);
  if (numero == 0) return Creer<TErreurModification>(TableAccesRelationCoursRessource, 109u);
  const TypeRelationCoursRessource r = *accesRelation(t);
  if (!accesRelationValide(base, r)) return Creer<TErreurModification>(TableAccesRelationCoursRessource, 106u);
  if (TErreur* e = t->ModifierArticleCourant())
    return Creer<TErreurModification>(TableAccesRelationCoursRessource, static_cast<TResultat*>(e));
  MarquerCoursModifie(r.Cours);
  return nullptr;
}

TResultat* TAccesEmploiDuTemps::CreerRelationCourante() {
  TNetBase* base = Base();
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TErreurCreation>(TableAccesRelationCoursRessource, 109u);
  const TypeRelationCoursRessource r = *accesRelation(t);
  if (!accesRelationValide(base, r)) return Creer<TErreurCreation>(TableAccesRelationCoursRessource, 106u);
  if (TErreur* e = t->CreerArticleCourant())
    return Creer<TErreurCreation>(TableAccesRelationCoursRessource, static_cast<TResultat*>(e));
  MarquerCoursModifie(r.Cours);
  return nullptr;
}

TResultat* TAccesEmploiDuTemps::SupprimerRelationCourante() {
  TNetBase* base = Base();
  TNetGenre* t = TRelationCoursRessource::Table(base);
  const std::uint32_t numero = accesNumeroCourant(t);
  if (numero == 0) return Creer<TErreurSuppression>(TableAccesRelationCoursRessource, 109u);
  (void)TypeQo::Relire(t->Curseur());
  const TypeRelationCoursRessource r = *accesRelation(t);
  TTransactionGardee transaction(accesTransaction(base));
  const auto echec = [&](TResultat* erreur) {
    transaction.Annuler();
    if (t->AllerA(numero)) (void)TypeQo::Relire(t->Curseur());
    return erreur;
  };
  if (TResultat* p = TRelationCoursRessource::SupprimerPrecisionsDeRelation(base, numero)) {
    TErreurSuppression* e = Creer<TErreurSuppression>(TableAccesRelationCoursRessource, 108u);
    e->AjouterResultat(p);
    return echec(e);
  }
  if (!t->AllerA(numero)) return echec(Creer<TErreurSuppression>(TableAccesRelationCoursRessource, 109u));
  if (TErreur* e = t->SupprimerArticleCourant())
    return echec(Creer<TErreurSuppression>(TableAccesRelationCoursRessource, static_cast<TResultat*>(e)));
  if (TErreur* e = transaction.Valider())
    return echec(Creer<TErreurSuppression>(TableAccesRelationCoursRessource, static_cast<TResultat*>(e)));
  MarquerCoursModifie(r.Cours);
  return nullptr;
}

void TAccesEmploiDuTemps::MarquerCoursModifie(std::uint32_t cours) {
  TNetBase* base = Base();
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  TPositionGardee garde(t);
  if (!t->AllerA(cours)) return;
  TypeCours* c = accesCourant(t);
  if (c->Parente != PC_CoursPere) {
    c->DerniereModif = accesMaintenant(base);
    Liberer(t->ModifierArticleCourant());
  }
  if (c->Parente == PC_CoursSimple) return;
  const std::uint32_t pere = c->Parente == PC_CoursPere ? cours : c->CoursPere;
  const bool inutilisee = TCours::RessourceInutiliseePere(base, pere, true);
  if (!t->AllerA(pere)) return;
  c = accesCourant(t);
  c->DerniereModif = accesMaintenant(base);
  c->InfosCours = static_cast<std::uint16_t>((c->InfosCours & ~C_BitRessourceInutilisee) |
                                             (inutilisee ? C_BitRessourceInutilisee : 0));
  Liberer(t->ModifierArticleCourant());
}

EResultatInterne::EResultatInterne(IResultat* resultat)
    : std::runtime_error("Résultat interne d'un ordre (exception à ignorer dans le débogueur)"), Resultat(resultat) {}

TAPIEmploiDuTemps::~TAPIEmploiDuTemps() {
  Dernier.Reinitialiser();
  Acces = nullptr;
}

std::int32_t TAPIEmploiDuTemps::NumeroBase() const { return Acces != nullptr ? Acces->GetNumeroBase() : -1; }

TRef<IResultatParCode> TAPIEmploiDuTemps::DernierResultat() {
  if (!Dernier) return {};
  if (TRef<IResultatParCode> r = Supports<IResultatParCode>(Dernier.Get())) return r;
  auto* resultat = dynamic_cast<TResultat*>(Dernier.Get());
  if (resultat == nullptr) return {};
  return TRef<IResultatParCode>(TResultatParCode::CreerSurResultat(resultat));
}

void InitialiserAccesEmploiDuTemps() {
  for (const TClasse* c : {&TErreurEmploiDuTemps::ClasseStatique(), &TErreurArgumentsInvalides::ClasseStatique(),
                           &TErreurArticleInexistant::ClasseStatique(), &TErreurOperationRefusee::ClasseStatique(),
                           &TErreurNonImplemente::ClasseStatique(), &TErreurAccesEmploiDuTemps::ClasseStatique(),
                           &TErreurCreation::ClasseStatique(), &TErreurModification::ClasseStatique(),
                           &TErreurSuppression::ClasseStatique()})
    EnregistrerClasse(*c);
}

}  // namespace brevanor
