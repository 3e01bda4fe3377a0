/*
 * Test orders on a table of two-number records, the fixture that opens a base for them, and
 * helpers that turn results into comparable codes. An order's Traiter hands its steps to
 * TraiterForme, which gets the module, a code and the target number; the steps fill the order's
 * current buffer and then ask for the write. Some orders check and refuse, while others write and
 * then fail or nest another order, so that a test can see what remains in the base.
 * BaseOrdres::SetUp must run first, since it registers the classes and makes the base and table
 * the rest relies on.
 */
#include "model/OutilsOrdres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "core/services/Qo.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierReseau.h"

namespace brevanor::test {

namespace {
// The one declared property has index 0, which is the index GetCardinal(0) and SetCardinal(0) use;
// creation and modification share this table.
constexpr TProprieteDeclaree proprietesOrdreValeur[] = {{"Valeur", "Cardinal", tkInteger, nullptr, true, 0}};

// Returns a reference into the order's own buffer, so assigning through it changes what the next
// write call stores.
TArticleDeuxNombres& outilsOrdresTampon(TOrdreDBReseauModal* ordre) {
  return *reinterpret_cast<TArticleDeuxNombres*>(ordre->Tampon());
}

// The number of the record of that value; 0 when none.
std::uint32_t outilsOrdresNumeroDe(TNetQo* table, std::uint32_t valeur) {
  // A linear walk: positions start at 1, and the first match wins. Since 0 means not found,
  // callers can test the number directly.
  TArticleDeuxNombres a;
  for (std::uint32_t p = 1; p <= table->NombreArticles(); ++p) {
    const std::uint32_t numero = TypeQo::LireALaPosition(table->Curseur(), 1, p, &a);
    if (a.Valeur == valeur) return numero;
  }
  return 0;
}

// Fills the current buffer with a new record of that value and creates it.
void outilsOrdresCreer(TOrdreDBReseauModal* ordre, std::uint32_t valeur, std::uint32_t& numero) {
  TArticleDeuxNombres& a = outilsOrdresTampon(ordre);
  // The whole record is reset first because an order may create several records through the same
  // buffer.
  a = TArticleDeuxNombres{};
  a.Valeur = valeur;
  ordre->EcrireCreation(numero);
}
}  // namespace

BV_DEFINIR_CLASSE(TSessionOrdres, TNetSessionDeTravail)
BV_DEFINIR_CLASSE_META(TTypeInterlocuteurOrdres, TTypeInterlocuteur, TTypeInterlocuteurOrdres::TMeta)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreEssaiCreer, TOrdreDBReseauCreation, ::brevanor::TClasse, proprietesOrdreValeur)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreEssaiModifier, TOrdreDBReseauUnitaire, ::brevanor::TClasse, proprietesOrdreValeur)
BV_DEFINIR_CLASSE(TOrdreEssaiSupprimer, TOrdreDBReseauUnitaire)
BV_DEFINIR_CLASSE(TOrdreEssaiSupprimerTableau, TOrdreDBReseauTableau)
BV_DEFINIR_CLASSE(TOrdreEssaiDeuxPuisEchec, TOrdreDBReseauCreation)
BV_DEFINIR_CLASSE(TOrdreEssaiEcritToujours, TOrdreDBReseauCreation)
BV_DEFINIR_CLASSE(TOrdreEssaiExceptionApresEcriture, TOrdreDBReseauCreation)
BV_DEFINIR_CLASSE(TOrdreEssaiImbrique, TOrdreDBReseauCreation)
BV_DEFINIR_CLASSE(TOrdreEssaiDiffusable, TOrdreDBReseauDiffusable)

TResultat* TOrdreEssaiCreer::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 5, NumeroAucun, [this] {
    ControlerConversion();
    const std::uint32_t valeur = GetCardinal(0);
    // The duplicate check comes before the AvecEcriture test, so a mode that does not write gives
    // the same refusal. If record 3 already holds 7, creating 7 raises 37 with number 3.
    if (const std::uint32_t existant = outilsOrdresNumeroDe(Table(), valeur)) LeverErreurParCode(37, existant);
    if (AvecEcriture()) outilsOrdresCreer(this, valeur, NumeroCree);
  });
}

TResultat* TOrdreEssaiModifier::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 4, NumeroCible, [this] {
    ControlerConversion();
    // The order must be on the existing record before the buffer is touched: only Valeur is
    // replaced below, and the other fields go back as they were.
    AllerAExistant(NumeroCible);
    const std::uint32_t valeur = GetCardinal(0);
    // The refused value is compared with the new value, not the stored one.
    if (valeur == ValeurRefusee) LeverErreurParCode(12, valeur);
    if (!AvecEcriture()) return;
    outilsOrdresTampon(this).Valeur = valeur;
    EcrireModification(NumeroCible);
  });
}

TResultat* TOrdreEssaiSupprimer::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 9, NumeroCible, [this] {
    ControlerConversion();
    AllerAExistant(NumeroCible);
    // Here the stored value decides, so the buffer is read only after AllerAExistant.
    if (outilsOrdresTampon(this).Valeur == ValeurProtegee) LeverErreurParCode(38, NumeroCible);
    if (AvecEcriture()) EcrireSuppression(NumeroCible);
  });
}

TOrdreDBReseauUnitaire* TOrdreEssaiSupprimerTableau::CreerOrdreUnitaire(std::uint8_t mode) {
  return Creer<TOrdreEssaiSupprimer>(Table(), mode);
}

TResultat* TOrdreEssaiDeuxPuisEchec::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 5, NumeroAucun, [this] {
    std::uint32_t numero = 0;
    // Both records are written whatever the mode, then the error is raised, so only a rollback can
    // remove 1000 and 1001. The local number leaves NumeroCree untouched.
    outilsOrdresCreer(this, 1000, numero);
    outilsOrdresCreer(this, 1001, numero);
    LeverErreurParCode(12, 0);
  });
}

TResultat* TOrdreEssaiEcritToujours::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 5, NumeroAucun, [this] { outilsOrdresCreer(this, 2000, NumeroCree); });
}

// Works outside TraiterForme, so the exception leaves Traiter itself, with record 3000 already
// written.
TResultat* TOrdreEssaiExceptionApresEcriture::Traiter() {
  std::uint32_t numero = 0;
  outilsOrdresCreer(this, 3000, numero);
  throw std::runtime_error("panne");
}

TResultat* TOrdreEssaiImbrique::Traiter() {
  return TraiterForme(ModuleOrdresEssai, 5, NumeroAucun, [this] {
    auto* interieur = Creer<TOrdreEssaiCreer>(Table(), Mode);
    interieur->SetCardinal(0, 4000);
    interieur->Executer();
    // Sampled after the inner order has run but while the outer one is still in its steps; the
    // inner order's getters must be read before Free.
    LotPendantImbrique = Base()->GetModificationsEnCours();
    ImbriqueAOuvertLeLot = interieur->GetModificationsDebutees();
    NumeroCree = interieur->GetNumeroCree();
    interieur->Free();
  });
}

void InitialiserOrdresEssai() {
  EnregistrerClasse(TOrdreEssaiCreer::ClasseStatique());
  EnregistrerClasse(TOrdreEssaiModifier::ClasseStatique());
  EnregistrerClasse(TOrdreEssaiSupprimer::ClasseStatique());
  EnregistrerClasse(TOrdreEssaiSupprimerTableau::ClasseStatique());
}

// ---------------------------------------------------------------------------

namespace {
TNetSessionDeTravail* outilsOrdresSession(TNetBase*) { return Creer<TSessionOrdres>(); }
}  // namespace

void BaseOrdres::SetUp() {
  InitialiserOrdresEssai();
  TTypeInterlocuteur* type = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeInterlocuteurOrdres::ClasseStatique());
  auto* interlocuteur = Creer<TInterlocuteurReseau>(type, nullptr);
  interlocuteur->SetComportement(&TComportementLocal::ClasseStatique());
  // The default interlocutor is set before the base is created.
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(interlocuteur);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &outilsOrdresSession);
  contexte.DefinirNumeroBaseCourante(0);
  table = base->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
}

void BaseOrdres::TearDown() { Liberer(base); }

// Writes straight to the table without an order, so the duplicate refusal of TOrdreEssaiCreer does
// not apply.
std::uint32_t BaseOrdres::Ajouter(std::uint32_t valeur) {
  TArticleDeuxNombres a;
  a.Valeur = valeur;
  std::uint32_t numero = 0;
  TErreur* e = table->Creer(&a, numero);
  EXPECT_EQ(e, nullptr);
  return numero;
}

std::vector<std::uint32_t> BaseOrdres::Valeurs() {
  std::vector<std::uint32_t> r;
  TArticleDeuxNombres a;
  for (std::uint32_t p = 1; p <= table->NombreArticles(); ++p) {
    (void)TypeQo::LireALaPosition(table->Curseur(), 1, p, &a);
    r.push_back(a.Valeur);
  }
  return r;
}

std::uint32_t BaseOrdres::Valeur(std::uint32_t numero) {
  TArticleDeuxNombres a;
  TypeQo::LireArticle(table->Curseur(), numero, &a);
  return a.Valeur;
}

void BaseOrdres::EcrireEtJournaliser() {
  TResultat* r = base->EcrireFichiers(nullptr);
  // A failed ASSERT leaves only this helper: immediate writing then stays as it was, and the
  // calling test goes on.
  ASSERT_EQ(r, nullptr);
  base->Controle()->SetEcritureImmediate(true);
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> BaseOrdres::Fichier() const {
  std::ifstream f(Chemin(), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void BaseOrdres::RouvrirEnConsultation() {
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr);
  // The same base object is kept and only its mode changes, hence the write to file beforehand.
  base->DefinirModeOuverture(GOF_LectureSeule);
}

TTroisCodes CodesApresAppel(bool fait, TResultatParCode*& r) {
  // The codes are copied before the result is released; r is then cleared so the caller can pass
  // it again. When fait is true the copied codes are dropped.
  const TTroisCodes c = Codes(r);
  Liberer(r);
  r = nullptr;
  return fait ? TTroisCodes{} : c;
}

TTroisCodes Codes(TResultat* r) {
  // A null result and one of another class both give the default codes. The result is not released
  // here.
  auto* c = dynamic_cast<TResultatParCode*>(r);
  if (c == nullptr) return {};
  return {c->GetCode(), c->GetCodeSecondaire(), c->GetNumero()};
}

TTroisCodes ExecuterOrdreCodes(TOrdreDBReseauModal* ordre) {
  EXPECT_NE(ordre, nullptr);
  // A null order gives number 1, so it does not pass for an order that ran without error.
  if (ordre == nullptr) return {0, 0, 1};
  TPossede<TOrdreDBReseauModal> o(ordre);
  return Codes(o->Executer());
}

TTroisCodes ExecuterCreationCodes(TOrdreDBReseauModal* ordre, std::uint32_t& cree) {
  cree = 0;
  EXPECT_NE(ordre, nullptr);
  if (ordre == nullptr) return {0, 0, 1};
  TPossede<TOrdreDBReseauModal> o(ordre);
  const TTroisCodes c = Codes(o->Executer());
  // The cast is unchecked: the order must derive from TOrdreDBReseauCreation. The number is read
  // before o releases the order, and also after a refusal.
  cree = static_cast<TOrdreDBReseauCreation*>(o.get())->GetNumeroCree();
  return c;
}

std::ostream& operator<<(std::ostream& o, const TTroisCodes& c) {
  return o << "(" << c.Code << ", " << c.CodeSecondaire << ", " << c.Numero << ")";
}

std::vector<TTroisCodes> SousCodes(TResultat* r) {
  std::vector<TTroisCodes> v;
  if (r == nullptr) return v;
  // Goes one level deep and keeps positions: a sub-result without codes still takes its place, as
  // default codes.
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) v.push_back(Codes(r->Resultat(i)));
  return v;
}

}  // namespace brevanor::test
