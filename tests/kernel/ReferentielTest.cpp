#include "ReferentielTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "ArticlesTest.h"
#include "containers/ArraysValeurs.h"
#include "core/objects/ObjetTemporaire.h"
#include "core/services/Resultat.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampsValeurs.h"
#include "kernel/Collectables.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/FiltreArticle.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/TraiterArticle.h"
#include "kernel/Verifiables.h"

namespace brevanor::test {

constexpr TProprieteDeclaree champsSite[] = {champs::String("Nom"), champs::Integer("Code")};
BV_DEFINIR_ARTICLE(TSite, TArticle, champsSite)

constexpr TProprieteDeclaree champsSalle[] = {champs::String("Nom"), champs::Integer("Capacite"),
                                              BV_CHAMP_REFERENCE("Site", TSite)};
constexpr TRegleReference reglesSalle[] = {{"Site", RSR_Suppression}};
BV_DEFINIR_ARTICLE(TSalle, TArticle, champsSalle, reglesSalle)

constexpr TProprieteDeclaree champsCours[] = {champs::String("Libelle"), BV_CHAMP_REFERENCE("Salle", TSalle),
                                              BV_CHAMP_REFERENCE("Site", TSite)};
constexpr TRegleReference reglesCours[] = {{"Salle", RSR_ValeurParDefaut, true, false},
                                           {"Site", RSR_SuppressionInterdite}};
BV_DEFINIR_ARTICLE(TCours, TArticle, champsCours, reglesCours)

constexpr TProprieteDeclaree champsReservation[] = {champs::Integer("Code"), BV_CHAMP_REFERENCE("Salle", TSalle)};
constexpr TRegleReference reglesReservation[] = {{"Salle", RSR_SuppressionInterdite}};
BV_DEFINIR_ARTICLE(TReservation, TArticle, champsReservation, reglesReservation)

constexpr TProprieteDeclaree champsSalleChemin[] = {champs::String("Nom"), BV_CHAMP_REFERENCE("Site", TSite),
                                                    champs::String("NomSite"), champs::String("CodeSite")};
BV_DEFINIR_ARTICLE(TSalleChemin, TArticle, champsSalleChemin)

TListeChampsPublies* TSalleChemin::ListeChampsPublies(const TClasseArticleMeta& classe) {
  TListeChampsPublies* liste = TArticle::ListeChampsPublies(classe);
  for (std::int32_t champ : {2, 3}) {
    auto* chemin = Creer<TInfosAcces>();
    chemin->AjouterEtape(TSalleChemin::ClasseStatique(), 1);
    chemin->AjouterEtape(TSite::ClasseStatique(), champ == 2 ? 0 : 1);
    liste->Champ(champ)->SetInfosAcces(chemin);
  }
  return liste;
}

constexpr TProprieteDeclaree champsAller[] = {BV_CHAMP_REFERENCE("Retour", TRetour)};
BV_DEFINIR_ARTICLE(TAller, TArticle, champsAller)
constexpr TProprieteDeclaree champsRetour[] = {BV_CHAMP_REFERENCE("Aller", TAller)};
BV_DEFINIR_ARTICLE(TRetour, TArticle, champsRetour)

std::int32_t CreerSite(TTable& t, const std::string& nom, std::int32_t code) {
  TArticle* c = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), nullptr, MaxInt);
  c->SetString(0, nom);
  c->SetInteger(1, code);
  const bool cree = c->Creer(&t) == nullptr;
  const std::int32_t n = c->Numero();
  c->Liberer();
  return cree ? n : MaxInt;
}

std::int32_t CreerSalle(TTable& t, const std::string& nom, std::int32_t capacite, TArticle* site) {
  TArticle* c = TArticle::CreerArticleTransitoire(TSalle::ClasseStatique(), nullptr, MaxInt);
  c->SetString(0, nom);
  c->SetInteger(1, capacite);
  c->SetReference(2, site);
  const bool cree = c->Creer(&t) == nullptr;
  const std::int32_t n = c->Numero();
  c->Liberer();
  return cree ? n : MaxInt;
}

namespace {

// A base of sites, rooms and courses: sites "Nord" (1) and "Sud" (2), rooms "A1" and "A2"
// at "Nord", "B1" at "Sud".
struct TEcole {
  TEcole() : Base(CreerPossede<TBase>("Ecole")) {
    Sites = static_cast<TTable*>(Base->TableOuCreer(TSite::ClasseStatique()));
    Salles = static_cast<TTable*>(Base->TableOuCreer(TSalle::ClasseStatique()));
    Nord = CreerSite(*Sites, "Nord", 1);
    Sud = CreerSite(*Sites, "Sud", 2);
    CreerSalle(*Salles, "A1", 30, Sites->ArticleDeNumero(Nord));
    CreerSalle(*Salles, "A2", 24, Sites->ArticleDeNumero(Nord));
    CreerSalle(*Salles, "B1", 12, Sites->ArticleDeNumero(Sud));
  }
  TTable* Cours() { return static_cast<TTable*>(Base->TableOuCreer(TCours::ClasseStatique())); }
  std::int32_t CreerCours(const std::string& libelle, std::int32_t salle, std::int32_t site) {
    TArticle* c = TArticle::CreerArticleTransitoire(TCours::ClasseStatique(), nullptr, MaxInt);
    c->SetString(0, libelle);
    c->SetReference(1, salle == MaxInt ? nullptr : Salles->ArticleDeNumero(salle));
    c->SetReference(2, site == MaxInt ? nullptr : Sites->ArticleDeNumero(site));
    const std::int32_t n = c->Creer(Cours()) == nullptr ? c->Numero() : MaxInt;
    c->Liberer();
    return n;
  }

  TPossede<TBase> Base;
  TTable* Sites;
  TTable* Salles;
  std::int32_t Nord;
  std::int32_t Sud;
};

std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// ---------------------------------------------------------------------------
// Referential

TEST(Referentiel, TwoClassesThatPointAtEachOtherAreDeclaredReferencedFirst) {
  ASSERT_TRUE(TReferentiel::DeclarerClasse(TAller::ClasseStatique()));
  TNoeudReferentiel* aller = TReferentiel::Noeud(TAller::ClasseStatique());
  TNoeudReferentiel* retour = TReferentiel::Noeud(TRetour::ClasseStatique());
  ASSERT_NE(aller, nullptr);
  ASSERT_NE(retour, nullptr);
  EXPECT_EQ(aller->Parent(), TReferentiel::Racine());
  EXPECT_EQ(aller->ComparerPlace(retour), -1);
  EXPECT_EQ(aller->ComparerPlace(TReferentiel::Racine()), 0);
  EXPECT_LT(retour->Numero, aller->Numero);
  EXPECT_EQ(aller->NombreChampsPropres(), 1);
  // Tables of both build, and each column is known as referencing the other class.
  auto ta = CreerPossede<TTable>(TAller::ClasseStatique(), nullptr);
  auto tr = CreerPossede<TTable>(TRetour::ClasseStatique(), nullptr);
  EXPECT_TRUE(aller->ChampsReferencants->Contient(tr->Champ(0)));
  EXPECT_TRUE(retour->ChampsReferencants->Contient(ta->Champ(0)));
  EXPECT_EQ(aller->Adresse(), "0." + std::to_string(aller->Numero));
}

TEST(Referentiel, ABaseRecordsItsTablesUpTheTreeAndDestroyingItLeavesNoPair) {
  std::vector<TNoeudReferentiel*> noeuds;
  TBase* adresse = nullptr;
  {
    TEcole e;
    adresse = e.Base.get();
    e.Cours();
    EXPECT_EQ(e.Base->NombreTables(), 3);
    EXPECT_EQ(e.Base->TablesDeClasse(TArticle::ClasseStatique()).size(), 3u);
    EXPECT_EQ(e.Base->TableDeClasse(TSite::ClasseStatique()), e.Sites);
    EXPECT_EQ(e.Base->TableOuCreer(TSalle::ClasseStatique()), e.Salles);
    noeuds = {TReferentiel::Racine(), TReferentiel::Noeud(TSite::ClasseStatique()),
              TReferentiel::Noeud(TSalle::ClasseStatique()), TReferentiel::Noeud(TCours::ClasseStatique())};
    ASSERT_TRUE(noeuds[0]->PaireDe(adresse));
    EXPECT_EQ(noeuds[0]->PaireDe(adresse)->Table, nullptr);
    EXPECT_EQ(noeuds[1]->PaireDe(adresse)->Table, e.Sites);
    EXPECT_EQ(e.Base->EnTexte(), "TBase contenant 3 tables(s)");
  }
  for (TNoeudReferentiel* n : noeuds) EXPECT_FALSE(n->PaireDe(adresse)) << n->EnTexte();
}

TEST(Referentiel, ATableWithoutBaseGivesNoPairToTheAncestors) {
  auto t = CreerPossede<TTable>(TRetour::ClasseStatique(), nullptr);
  TNoeudReferentiel* n = TReferentiel::Noeud(TRetour::ClasseStatique());
  ASSERT_TRUE(n->PaireDe(nullptr));
  EXPECT_EQ(n->PaireDe(nullptr)->Table, t.get());
  EXPECT_FALSE(TReferentiel::Racine()->PaireDe(nullptr));
  t.reset();
  EXPECT_FALSE(n->PaireDe(nullptr));
}

TEST(Referentiel, ACopyOfABaseRepointsItsReferencesToItsOwnTables) {
  TEcole e;
  auto copie = CreerPossede<TBase>("Copie");
  copie->Assigner(e.Base.get());
  EXPECT_EQ(copie->GetNom(), "Ecole");
  auto* salles = static_cast<TTable*>(copie->TableDeClasse(TSalle::ClasseStatique()));
  auto* sites = copie->TableDeClasse(TSite::ClasseStatique());
  ASSERT_NE(salles, nullptr);
  ASSERT_NE(sites, nullptr);
  EXPECT_EQ(salles->GetNombre(), 3);
  EXPECT_EQ(salles->Champ(2)->GetReference(0).Table, sites);
  EXPECT_EQ(salles->ArticleDeNumero(1)->GetReference(2)->GetString(0), "Nord");
}

TEST(Referentiel, TheSelfCheckOfAConsistentSchemaFindsNothing) {
  TEcole e;
  TVerifierReferentiel* v = TReferentiel::Racine()->Verifiable();
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, 0x0F, false);
  v->SetVerificationActive(true);
  TErreur* r = v->Verifier(options.get());
  std::string messages;
  std::function<void(TResultat*)> lister = [&](TResultat* x) {
    messages += x->Message() + "\n";
    for (std::int32_t i = 0; i < x->NombreResultats(); ++i) lister(x->Resultat(i));
  };
  if (r != nullptr) lister(r);
  EXPECT_EQ(r, nullptr) << messages;
}

// ---------------------------------------------------------------------------
// Deletion rules

TEST(Suppression, AReferenceUnderSuppressionInterditeForbidsTheDeletionAndNothingIsNotified) {
  TEcole e;
  e.CreerCours("Maths", 1, e.Nord);
  auto journal = CreerPossede<TJournalEvenements>();
  const TypeEventId ids[] = {IdEvtAvantEcriture, IdEvtApresEcriture, IdEvtAvantSuppression, IdEvtApresSuppression};
  e.Sites->Abonner(journal.get(), ids);
  e.Salles->Abonner(journal.get(), ids);
  TArticle* nord = e.Sites->ArticleDeNumero(e.Nord);
  EXPECT_FALSE(e.Sites->Supprimer(nord));
  EXPECT_EQ(e.Sites->GetDerniereErreur(), ErreurSuppressionImpossible);
  EXPECT_TRUE(journal->Evenements.empty());
  EXPECT_EQ(e.Sites->GetNombre(), 2);
  EXPECT_EQ(e.Salles->GetNombre(), 3);
  TErreur* erreur = nord->TesterSuppression();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Suppression article Impossible : TSite");
  TErreur* parArticle = nord->Supprimer();
  ASSERT_NE(parArticle, nullptr);
  EXPECT_EQ(parArticle->Message(), "TSite.Supprimer : Impossible de supprimer l'article");
  ASSERT_EQ(parArticle->NombreResultats(), 1);
  EXPECT_EQ(parArticle->Resultat(0)->Message(), "Table de TSite : Suppression article impossible");
  e.Sites->Desabonner(journal.get());
  e.Salles->Desabonner(journal.get());
}

TEST(Suppression, TheRulesDeleteOrResetTheReferencingArticles) {
  TEcole e;
  const std::int32_t cours = e.CreerCours("Maths", 1, MaxInt);
  TArticle* sud = e.Sites->ArticleDeNumero(e.Sud);
  EXPECT_EQ(sud->TesterSuppression(), nullptr);
  // RSR_Suppression: the rooms of the site go with it.
  EXPECT_TRUE(e.Sites->SupprimerNumero(e.Nord));
  EXPECT_EQ(e.Salles->GetNombre(), 1);
  EXPECT_EQ(e.Salles->ArticleDeNumero(3)->GetString(0), "B1");
  // RSR_ValeurParDefaut: the course that was in room A1 now points at no room.
  TArticle* c = e.Cours()->ArticleDeNumero(cours);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetReference(1), nullptr);
  EXPECT_EQ(e.Cours()->Champ(1)->GetReference(cours - 1).Position, MaxInt);
  EXPECT_EQ(TReferentiel::ListeReferencantsArticle(sud, nullptr, false, nullptr)->NombreElements(), 1);
}

// ---------------------------------------------------------------------------
// Articles and factories

TEST(Fabrique, OneObjectPerPositionUntilTheNextCollection) {
  TEcole e;
  TArticle* a = e.Sites->ArticleDeNumero(e.Nord);
  EXPECT_EQ(e.Sites->ArticleDeNumero(e.Nord), a);
  EXPECT_EQ(e.Sites->ArticleDeNumero(99), nullptr);
  EXPECT_EQ(e.Sites->GetDerniereErreur(), ErreurArticleInexistant);
  TSingletonCollectables::Collecter();
  EXPECT_EQ(e.Sites->Fabrique()->NombreVivants(), 0);
  TArticle* b = e.Sites->ArticleDeNumero(e.Nord);
  EXPECT_EQ(b->GetString(0), "Nord");
  // Deleted, the object and any other of its position are no longer valid.
  TArticle* sud = e.Sites->ArticleDeNumero(e.Sud);
  EXPECT_EQ(sud->Supprimer(), nullptr);
  EXPECT_FALSE(sud->EstValide());
  EXPECT_EQ(e.Sites->ArticleDeNumero(e.Sud), nullptr);
}

TEST(Fabrique, CreatingADuplicateAnswersTheTableErrorAsChild) {
  TEcole e;
  TArticle* c = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), nullptr, MaxInt);
  c->SetString(0, "Ouest");
  c->SetInteger(1, 1);
  TErreur* erreur = c->Creer(e.Sites);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TSite.Creer : Impossible de créer l'article");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultat(0)->Message(), "Table de TSite : Création d'un doublon");
  EXPECT_EQ(e.Sites->GetNombre(), 2);
  c->Liberer();
}

TEST(Article, ComparerOrdersArticlesOfDifferentClassesByClassName) {
  TEcole e;
  TArticle* site = e.Sites->ArticleDeNumero(e.Nord);
  TArticle* salle = e.Salles->ArticleDeNumero(1);
  EXPECT_EQ(site->Comparer(site), 0);
  EXPECT_EQ(site->Comparer(salle), -1);  // "TSalle" sorts before "TSite"
  EXPECT_EQ(salle->Comparer(site), 1);
  EXPECT_EQ(site->Comparer(e.Sites->ArticleDeNumero(e.Sud)), 1);
}

// ---------------------------------------------------------------------------
// Working copies

TEST(Transitoire, ACopyIsWrittenBackAndFollowsTheLifeOfItsSource) {
  TEcole e;
  TTableDeTransitoires* table = TTableDeTransitoires::TablePourClasse(TSite::ClasseStatique());
  EXPECT_EQ(TTableDeTransitoires::TablePourClasse(TSite::ClasseStatique()), table);
  TArticle* copie = e.Sites->ArticleDeNumero(e.Nord, true);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->GetTable(), table);
  EXPECT_EQ(copie->Numero(), e.Nord);
  copie->SetString(0, "Nord-Est");
  EXPECT_EQ(e.Sites->ArticleDeNumero(e.Nord)->GetString(0), "Nord");
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(e.Sites->ArticleDeNumero(e.Nord)->GetString(0), "Nord-Est");

  // A blank copy has no source and cannot be written back.
  TArticle* blanc = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), nullptr, MaxInt);
  EXPECT_EQ(blanc->Numero(), MaxInt);
  EXPECT_EQ(table->NumeroDOrigine(blanc->GetPosition()), MaxInt);
  EXPECT_FALSE(table->EcrireEnNumero(blanc->GetPosition() + 1, blanc));
  EXPECT_EQ(table->TexteErreur(), "TableDeTransitoires : Pas d'article original");
  // Deleted through a copy without source: nothing happens.
  EXPECT_TRUE(table->Supprimer(blanc));
  EXPECT_EQ(e.Sites->GetNombre(), 2);

  // Deleting the source leaves the copy without source, its values kept.
  TArticle* sud = e.Sites->ArticleDeNumero(e.Sud, true);
  EXPECT_TRUE(e.Sites->SupprimerNumero(e.Sud));
  EXPECT_EQ(sud->Numero(), MaxInt);
  EXPECT_EQ(sud->GetString(0), "Sud");
  copie->Liberer();
  blanc->Liberer();
  sud->Liberer();
  // Given back, a copy is reused.
  EXPECT_EQ(e.Sites->ArticleDeNumero(e.Nord, true), sud);
}

TEST(Transitoire, ACopyWalksAnIndex) {
  TEcole e;
  CreerSite(*e.Sites, "Est", 3);
  TArticle* c = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), nullptr, MaxInt);
  std::vector<std::int32_t> codes;
  for (std::uint8_t r = c->Premier(e.Sites, 1); r == 0; r = c->Suivant(1)) codes.push_back(c->GetInteger(1));
  EXPECT_EQ(codes, (std::vector<std::int32_t>{3, 2, 1}));
  c->Liberer();
}

// ---------------------------------------------------------------------------
// Lists and treatments

TEST(Base, ABaseBelongsToTheThreadThatMadeIt) {
  TEcole e;
  EXPECT_TRUE(e.Base->SurSonThread());
  bool ailleurs = true;
  std::thread([&] { ailleurs = e.Base->SurSonThread(); }).join();
  EXPECT_FALSE(ailleurs);
}

TEST(ListeArticles, AWalkDropsTheArticlesThatNoLongerExist) {
  TEcole e;
  auto liste = CreerPossede<TListeArticles>(false, 32, true);
  for (std::int32_t n = 1; n <= 3; ++n) liste->AjouterReference(n - 1, e.Salles);
  ASSERT_TRUE(e.Salles->SupprimerNumero(2));
  auto tracer = CreerPossede<TTracerArticle>(nullptr, 0, true);
  EXPECT_EQ(liste->Traiter(tracer.get(), 0), 0);
  EXPECT_EQ(tracer->Texte, "A1 | 30 | Nord | 1\r\nB1 | 12 | Sud | 2");
  EXPECT_EQ(liste->NombreElements(), 2);
  EXPECT_EQ(liste->Traiter(tracer.get(), 5), 0);
  EXPECT_EQ(liste->Article(7), nullptr);

  auto copie = TPossede<TListeArticles>(TListeArticles::CreerCopie(liste.get(), false));
  copie->CopierDepuis(liste.get(), 2);
  EXPECT_EQ(copie->NombreElements(), 0);

  EXPECT_TRUE(liste->SupprimerArticles());
  EXPECT_EQ(liste->NombreElements(), 0);
  EXPECT_EQ(e.Salles->GetNombre(), 0);
}

namespace {
// Notes the numbers it meets; on the second one, takes the first one out of the list.
class TEnleverPremier : public TCustomTraiterArticle {
 public:
  TEnleverPremier() : TCustomTraiterArticle(false) {}
  std::uint8_t Traiter(TListeArticles* liste) override {
    vus.push_back(Numero());
    if (vus.size() == 2) liste->EnleverReference(vus[0] - 1, GetReference().Table);
    return 0;
  }
  std::vector<std::int32_t> vus;
};
}  // namespace

TEST(ListeArticles, AReferenceTakenOutDuringAWalkMovesNothingUnderIt) {
  TEcole e;
  auto liste = CreerPossede<TListeArticles>(false, 32, true);
  for (std::int32_t n = 1; n <= 3; ++n) liste->AjouterReference(n - 1, e.Salles);
  auto t = CreerPossede<TEnleverPremier>();
  EXPECT_EQ(liste->Traiter(t.get(), 0), 0);
  EXPECT_EQ(t->vus, (std::vector<std::int32_t>{1, 2, 3}));  // the third is not passed over
  EXPECT_EQ(t->IndiceCourant, 2);
  EXPECT_EQ(liste->NombreElements(), 2);
  EXPECT_EQ(liste->ElementDeRang(0).Position, 1);
  // Outside a walk the slot stays free until the next walk closes it.
  liste->EnleverReference(2, e.Salles);
  EXPECT_EQ(liste->NombreElements(), 1);
  auto tracer = CreerPossede<TTracerArticle>(nullptr, 0, true);
  EXPECT_EQ(liste->Traiter(tracer.get(), 0), 0);
  EXPECT_EQ(tracer->IndiceCourant, 0);
  EXPECT_EQ(liste->NombreElements(), 1);
  EXPECT_EQ(liste->ElementDeRang(0).Position, 1);
}

TEST(ListeArticles, TheTestOfDeletionStopsAtTheFirstArticleThatCannotGo) {
  TEcole e;
  e.CreerCours("Maths", MaxInt, e.Nord);
  auto liste = CreerPossede<TListeArticles>(false, 32, true);
  liste->AjouterReference(e.Sud - 1, e.Sites);
  liste->AjouterReference(e.Nord - 1, e.Sites);
  auto test = CreerPossede<TTesterSuppressionImpossible>();
  EXPECT_NE(liste->Traiter(test.get(), 0), 0);
  EXPECT_EQ(test->IndiceCourant, 1);
  ASSERT_NE(test->Resultat, nullptr);
  TPossede<TListeArticles> supprimables(e.Sites->ArticleDeNumero(e.Nord)->ListeSupprimables(liste.get()));
  supprimables->RendrePermanent();
  ASSERT_EQ(supprimables->NombreElements(), 1);
  EXPECT_EQ(supprimables->ElementDeRang(0).Position, e.Sud - 1);
}

TEST(Verification, TheTableChecksTheReferencesOfItsArticles) {
  auto cibles = CreerPossede<TTable>(TArticleCible::ClasseStatique(), nullptr);
  auto liens = CreerPossede<TTable>(TArticleLien::ClasseStatique(), nullptr);
  TEcrivain e(TArticleLien::ClasseStatique());
  auto a = e.Nouveau();
  a->SetString(4, "sans cible");
  ASSERT_NE(liens->CreerArticle(a.get()), MaxInt);
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, 0x0F, false);
  TErreur* r = liens->Verifier(options.get());
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->Message().find("Erreur Verification Articles"), std::string::npos);
}

// ---------------------------------------------------------------------------
// XML dump

TEST(ExportXML, TheDumpOfASmallBaseMatchesItsExpectedForm) {
  TEcole e;
  e.CreerCours("Maths", 2, e.Sud);
  platform::TDocumentXml doc;
  platform::TElementXml racine = doc.Racine("kernel");
  TReferentiel::ExporterXML(racine, CX_Referentiel | CX_Schema | CX_Donnees, e.Base.get());
  const std::string texte = doc.EnTexte();
  EXPECT_TRUE(platform::EstXmlBienForme(texte));
  EXPECT_FALSE(platform::EstXmlBienForme("<a><b></a>"));
  const char* dossier = std::getenv("BREVANOR_TEST_DATA");
  ASSERT_NE(dossier, nullptr);
  const std::string attendu = LireFichier(std::string(dossier) + "/base_ecole.xml");
  EXPECT_EQ(texte, attendu);
  EXPECT_NE(texte.find("sens=\"decroissant\""), std::string::npos);
}

TEST(ExportXML, AnArticleWithoutPositionHasTheNumberOfNone) {
  platform::TDocumentXml doc;
  platform::TElementXml racine = doc.Racine("data");
  TArticle* blanc = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), nullptr, MaxInt);
  blanc->SetString(0, "R&D <é>");
  platform::TElementXml a = blanc->SaveToXMLNode(racine, MX_Donnees);
  EXPECT_EQ(a.Nom(), "article");
  EXPECT_NE(doc.EnTexte().find("<champ nom=\"Nom\">R&amp;D &lt;é&gt;</champ>"), std::string::npos);
  EXPECT_NE(doc.EnTexte().find("<article numero=\"2147483647\">"), std::string::npos);
  EXPECT_EQ(doc.EnTexte().find("type="), std::string::npos);
  blanc->Liberer();
  // A table whose only index is the default one writes no child in the schema.
  auto t = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  platform::TDocumentXml schema;
  t->SaveToXMLNode(schema.Racine("schema"), MX_Schema);
  EXPECT_NE(schema.EnTexte().find("<table classe=\"TArticleTest\"/>"), std::string::npos);
}

TEST(ExportXML, ABaseInReferentialModeWritesTheReferentialUnderTheNode) {
  TEcole e;
  platform::TDocumentXml doc;
  platform::TElementXml racine = doc.Racine("racine");
  platform::TElementXml r = e.Base->SaveToXMLNode(racine, MX_Referentiel);
  EXPECT_EQ(r.Nom(), "racine");
  const std::string texte = doc.EnTexte();
  EXPECT_NE(texte.find("<noeud classe=\"TSite\">"), std::string::npos);
  // Classes without table in the base are not written.
  EXPECT_EQ(texte.find("TAller"), std::string::npos);
}

}  // namespace brevanor::test

// ---------------------------------------------------------------------------
// Access paths

namespace brevanor::test {

TEST(InfosAcces, APathGoesForwardsAndBackwardsAndBecomesStaleOnAChange) {
  TEcole e;
  auto chemin = CreerPossede<TInfosAcces>();
  chemin->AjouterEtape(TSalle::ClasseStatique(), 2);  // the room's site
  chemin->AjouterEtape(TSalle::ClasseStatique(), 2);  // back to the rooms of that site
  auto acces = CreerPossede<TInfosAccesPourChamp>(chemin.get());
  TypeReferenceArticle depart;
  depart.Position = 0;
  depart.Table = e.Salles;
  TPossede<TListeArticles> atteints(acces->Evaluer(depart));
  atteints->RendrePermanent();
  ASSERT_EQ(atteints->NombreElements(), 2);
  EXPECT_EQ(atteints->ElementDeRang(0).Position, 0);
  EXPECT_EQ(atteints->ElementDeRang(1).Position, 1);
  EXPECT_FALSE(acces->Perime);
  TArticle* b1 = e.Salles->ArticleDeNumero(3, true);
  b1->SetReference(2, e.Sites->ArticleDeNumero(e.Nord));
  EXPECT_EQ(b1->Modifier(), nullptr);
  b1->Liberer();
  EXPECT_TRUE(acces->Perime);
}

TEST(InfosAcces, ADestroyedPathIsNoLongerSubscribed) {
  TEcole e;
  auto chemin = CreerPossede<TInfosAcces>();
  chemin->AjouterEtape(TSalle::ClasseStatique(), 2);
  auto acces = CreerPossede<TInfosAccesPourChamp>(chemin.get());
  TypeReferenceArticle depart;
  depart.Position = 0;
  depart.Table = e.Salles;
  acces->Evaluer(depart);
  auto* colonne = const_cast<TAssociationObjetTypeListeEventId*>(e.Salles->Champ(2)->GetAbonnements());
  ASSERT_NE(colonne, nullptr);
  EXPECT_EQ(colonne->NombreCles(), 1);
  acces.reset();
  EXPECT_EQ(colonne->NombreCles(), 0);
  // A later change on the path reaches nobody.
  EXPECT_TRUE(e.Salles->SupprimerNumero(1));
}

// A room of TSalleChemin whose column NomSite (2) reads its site's name through its path.
TEST(InfosAcces, AComputedColumnReadsThroughItsPathCachesAndRereadsOnceStale) {
  TEcole e;
  auto* salles = static_cast<TTable*>(e.Base->TableOuCreer(TSalleChemin::ClasseStatique()));
  TArticle* a = TArticle::CreerArticleTransitoire(TSalleChemin::ClasseStatique(), nullptr, MaxInt);
  a->SetString(0, "C1");
  a->SetReference(1, e.Sites->ArticleDeNumero(e.Nord));
  ASSERT_EQ(a->Creer(salles), nullptr);
  const std::int32_t position = a->Numero() - 1;
  a->Liberer();
  auto* nomSite = dynamic_cast<TChampString*>(salles->Champ(2));
  ASSERT_NE(nomSite, nullptr);
  EXPECT_TRUE(nomSite->EstCalcule());
  EXPECT_FALSE(salles->Champ(0)->EstCalcule());
  EXPECT_FALSE(salles->Champ(1)->EstCalcule());

  EXPECT_EQ(nomSite->GetValeur(position), "Nord");
  EXPECT_TRUE(nomSite->GetPositionsCalculees()->Contient(position));
  EXPECT_FALSE(nomSite->EstPerime());
  // The second read answers the slot without evaluating the path again: a value put there
  // behind the field's back shows.
  nomSite->GetValeurs()->SetElement("cache", position);
  EXPECT_EQ(salles->ArticleDeNumero(position + 1)->GetString(2), "cache");

  // Renaming the site marks the path stale; the next comparison reads the new name.
  TArticle* nord = e.Sites->ArticleDeNumero(e.Nord, true);
  nord->SetString(0, "Centre");
  ASSERT_EQ(nord->Modifier(), nullptr);
  nord->Liberer();
  EXPECT_TRUE(nomSite->EstPerime());
  EXPECT_EQ(nomSite->ComparerValeur("Centre", position, 0, nullptr), 0);
  EXPECT_FALSE(nomSite->EstPerime());
  EXPECT_EQ(nomSite->GetValeur(position), "Centre");

  // Pointing the room at another site changes a column of the path too.
  TArticle* c1 = salles->ArticleDeNumero(position + 1, true);
  c1->SetReference(1, e.Sites->ArticleDeNumero(e.Sud));
  ASSERT_EQ(c1->Modifier(), nullptr);
  c1->Liberer();
  // A working copy reads through the original article and fills the original's cache.
  TArticle* copie = salles->ArticleDeNumero(position + 1, true);
  EXPECT_EQ(copie->GetString(2), "Sud");
  copie->Liberer();
  EXPECT_TRUE(nomSite->GetPositionsCalculees()->Contient(position));
  EXPECT_EQ(nomSite->GetValeurs()->GetElement(position), "Sud");
  // A path whose last column is of another type gives the default value.
  EXPECT_EQ(dynamic_cast<TChampString*>(salles->Champ(3))->GetValeur(position), "");
}

}  // namespace brevanor::test

// ---------------------------------------------------------------------------
// Verifiables service

namespace brevanor::test {

namespace {

// A check that always finds one error.
class TVerifiableFautif : public TCustomVerifiable {
 public:
  TVerifiableFautif() : TCustomVerifiable(false, nullptr) {}
  TErreur* Verifier(TOptionsVerification*) override {
    ++Appels;
    return Creer<TErreur>("faute");
  }
  int Appels = 0;
};

}  // namespace

TEST(Verifiables, TheServiceChecksItsVerifiablesWithTheOptionsItShares) {
  TServiceVerifiables* service = TSingletonVerifiables::Service();
  auto fautif = CreerPossede<TVerifiableFautif>();
  auto journal = CreerPossede<TJournalEvenements>();
  const TypeEventId ids[] = {IdEvtErreursVerification};
  service->Abonner(journal.get(), ids);
  EXPECT_TRUE(service->Ajouter(static_cast<IVerifiable*>(fautif.get())));
  EXPECT_FALSE(service->Ajouter(static_cast<ITracable*>(CreerPossede<TCustomTracable>().get())));
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, 0x0F, false);

  // Switched off: nothing.
  EXPECT_EQ(service->Verifier(options.get()), nullptr);
  service->SetActif(true);
  // Options that share nothing with the service's own: nothing, nobody told.
  service->SetOptions(OV_Globale, 0x01);
  auto autres = CreerPossede<TOptionsVerification>(OV_Globale, 0x02, false);
  EXPECT_EQ(service->Verifier(autres.get()), nullptr);
  EXPECT_EQ(fautif->Appels, 0);
  EXPECT_TRUE(journal->Evenements.empty());

  TErreur* r = service->Verifier(options.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TServiceVerifiables.Verifier");
  EXPECT_EQ(fautif->Appels, 1);
  EXPECT_EQ(journal->Evenements, std::vector<TypeEventId>{IdEvtErreursVerification});

  service->RetirerOptions(OV_Globale, 0x01);
  EXPECT_EQ(fautif->Options(OV_Globale), 0x0E);
  service->SetActif(false);
  service->Retirer(static_cast<IVerifiable*>(fautif.get()));
  service->Desabonner(journal.get());
}

}  // namespace brevanor::test

// ---------------------------------------------------------------------------
// Object columns

namespace brevanor::test {

TEST(ChampObject, AComputedObjectValueIsTheListOrTheArrayOfTheValuesReached) {
  TEcole e;
  auto colonne = CreerPossede<TChampObject>("Objets", nullptr, true);
  auto* liste = Creer<TListeArticles>(true, 32, true);
  liste->AjouterReference(0, e.Salles);
  liste->AjouterReference(2, e.Salles);
  EXPECT_EQ(colonne->ValeurDepuisListe(nullptr, 0), nullptr);
  // Through a reference column, the value is the list, taken from the collector.
  EXPECT_EQ(colonne->ValeurDepuisListe(liste, 2), liste);
  EXPECT_FALSE(EstDansRamasseMiettes(liste));
  // Otherwise, the values of that column.
  TPossede<TObject> noms(colonne->ValeurDepuisListe(liste, 0));
  auto* tableau = dynamic_cast<TArrayOfString*>(noms.get());
  ASSERT_NE(tableau, nullptr);
  ASSERT_EQ(tableau->NombreElements(), 2);
  EXPECT_EQ(tableau->ElementDeRang(1), "B1");
  // An owning column takes a temporary value back from the collector.
  liste->RendreTemporaire();
  colonne->SetValeur(0, liste);
  EXPECT_FALSE(EstDansRamasseMiettes(liste));
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(ArticleEtReference, TheWorkingCopyFollowsTheReferenceAndSurvivesACollectionPass) {
  TEcole e;
  auto ref = CreerPossede<TArticleEtReference>(false);
  EXPECT_EQ(ref->Article(), nullptr);
  TypeReferenceArticle r;
  r.Position = 0;
  r.Table = e.Sites;
  ref->SetReference(r);
  TArticle* copie = ref->Article();
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->GetString(0), "Nord");
  r.Position = 1;
  ref->SetReference(r);
  EXPECT_EQ(ref->Article(), copie);
  EXPECT_EQ(copie->GetString(0), "Sud");
  // A collection pass frees the copies still handed out; the holder makes a new one.
  TSingletonCollectables::Collecter();
  TArticle* nouvelle = ref->Article();
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_EQ(nouvelle->GetString(0), "Sud");
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(ChampReference, TheReferencingArticlesAreFoundWithAndWithoutIndexAndCanBeReset) {
  TEcole e;
  const std::int32_t c1 = e.CreerCours("Maths", 2, e.Nord);
  const std::int32_t c2 = e.CreerCours("Latin", 2, e.Nord);
  TypeReferenceArticle nord;
  nord.Position = e.Nord - 1;
  nord.Table = e.Sites;
  TypeReferenceArticle a2;
  a2.Position = 1;
  a2.Table = e.Salles;
  auto* site = static_cast<TChampReference*>(e.Salles->Champ(2));
  auto* salle = static_cast<TChampReference*>(e.Cours()->Champ(1));
  ASSERT_NE(site->GetIndex(), nullptr);
  ASSERT_EQ(salle->GetIndex(), nullptr);
  for (auto [champ, reference] : {std::pair{site, nord}, std::pair{salle, a2}}) {
    TPossede<TListeArticles> l(champ->ArticlesReferencant(reference, nullptr));
    ASSERT_EQ(l->NombreElements(), 2) << champ->GetNom();
    EXPECT_LT(l->ElementDeRang(0).Position, l->ElementDeRang(1).Position);
  }
  // The deletion filter notes a forbidding rule even though it keeps the article.
  auto filtre = CreerPossede<TFiltreSuppressionReferencant>();
  TPossede<TListeArticles> l(TReferentiel::ListeArticlesReferencants(nord, filtre.get(), false, nullptr));
  EXPECT_TRUE(filtre->SuppressionInterdite);
  EXPECT_EQ(l->NombreElements(), 4);  // two rooms (RSR_Suppression), two courses
  // Reset: every position holding the reference gets the default value, once.
  EXPECT_TRUE(salle->AnnulerReferences(a2));
  EXPECT_FALSE(salle->AnnulerReferences(a2));
  EXPECT_TRUE(salle->EstValeurParDefaut(c1 - 1));
  EXPECT_TRUE(salle->EstValeurParDefaut(c2 - 1));
  // A reference written as none differs from the default value.
  salle->SetArticle(nullptr, c1 - 1);
  EXPECT_FALSE(salle->EstValeurParDefaut(c1 - 1));
  EXPECT_EQ(salle->GetReference(c1 - 1).Position, MaxInt);
}

TEST(Transitoire, ARecycledCopyWithoutSourceStartsFromTheDefaultValues) {
  TEcole e;
  TArticle* c = e.Sites->ArticleDeNumero(e.Nord, true);
  c->Liberer();
  TArticle* blanc = TArticle::CreerArticleTransitoire(TSite::ClasseStatique(), e.Sites, MaxInt);
  EXPECT_EQ(blanc, c);
  EXPECT_EQ(blanc->GetString(0), "");
  EXPECT_EQ(blanc->Numero(), MaxInt);
  blanc->Liberer();
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(Base, ItsNameAndFlagTravelInAStream) {
  auto base = CreerPossede<TBase>("Collège é", 7);
  auto f = CreerPossede<TBinaryFormatter>();
  base->Ecrire(f.get(), nullptr);
  f->SetPosition(0);
  auto lue = CreerPossede<TBase>();
  lue->Lire(f.get(), nullptr);
  EXPECT_EQ(lue->GetNom(), "Collège é");
  EXPECT_EQ(lue->GetDrapeau(), 7);
  // A base is re-created by its class name.
  auto g = CreerPossede<TBinaryFormatterWithSize>();
  g->EcrireObjet(base.get());
  g->SetPosition(0);
  TPossede<TObject> relue(g->LireObjet());
  auto* b = dynamic_cast<TBase*>(relue.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetNom(), "Collège é");
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(Suppression, AnArticleWhoseReferencingArticleCannotGoCannotGoEither) {
  TEcole e;
  auto* reservations = static_cast<TTable*>(e.Base->TableOuCreer(TReservation::ClasseStatique()));
  TArticle* r = TArticle::CreerArticleTransitoire(TReservation::ClasseStatique(), nullptr, MaxInt);
  r->SetInteger(0, 1);
  r->SetReference(1, e.Salles->ArticleDeNumero(2));
  ASSERT_EQ(r->Creer(reservations), nullptr);
  r->Liberer();
  TErreur* erreur = e.Sites->ArticleDeNumero(e.Nord)->TesterSuppression();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Suppression article Impossible : TSite");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultat(0)->Message(), "Suppression article Impossible : TSalle");
  EXPECT_FALSE(e.Sites->SupprimerNumero(e.Nord));
  EXPECT_EQ(e.Salles->GetNombre(), 3);
  // The site of the other room may go, and its room with it.
  EXPECT_TRUE(e.Sites->SupprimerNumero(e.Sud));
  EXPECT_EQ(e.Salles->GetNombre(), 2);
}

TEST(Fabrique, ACollectionPassFreesTheObjectsAndTheEmptyTablesOfWorkingCopies) {
  TEcole e;
  TTableDeTransitoires* copies = TTableDeTransitoires::TablePourClasse(TSite::ClasseStatique());
  TArticle* c = e.Sites->ArticleDeNumero(e.Nord, true);
  ASSERT_NE(c, nullptr);
  TSingletonCollectables::Collecter();
  EXPECT_EQ(copies->GetNombre(), 0);
  EXPECT_TRUE(EstDansRamasseMiettes(copies));
  // The next request makes a new table.
  TTableDeTransitoires* nouvelle = TTableDeTransitoires::TablePourClasse(TSite::ClasseStatique());
  EXPECT_NE(nouvelle, copies);
  TArticle* d = e.Sites->ArticleDeNumero(e.Sud, true);
  EXPECT_EQ(d->GetString(0), "Sud");
  d->Liberer();
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(Ecriture, AWriteThatAnIndexRefusesLeavesTheValuesAndTheReferenceIndexAsTheyWere) {
  TEcole e;
  auto* reservations = static_cast<TTable*>(e.Base->TableOuCreer(TReservation::ClasseStatique()));
  TArticle* r = TArticle::CreerArticleTransitoire(TReservation::ClasseStatique(), nullptr, MaxInt);
  std::int32_t numeros[2];
  for (std::int32_t i = 0; i < 2; ++i) {
    r->SetInteger(0, i + 1);
    r->SetReference(1, e.Salles->ArticleDeNumero(i + 1));
    ASSERT_EQ(r->Creer(reservations), nullptr);
    numeros[i] = r->Numero();
  }
  r->Liberer();
  // The second reservation written over the first: its own key is met at its own
  // position, so the uniqueness check lets it through and the index refuses it.
  EXPECT_FALSE(reservations->EcrireEnNumero(numeros[0], reservations->ArticleDeNumero(numeros[1])));
  EXPECT_EQ(reservations->GetDerniereErreur(), ErreurIndexation);
  TArticle* premiere = reservations->ArticleDeNumero(numeros[0]);
  EXPECT_EQ(premiere->GetInteger(0), 1);
  EXPECT_EQ(premiere->GetReference(1), e.Salles->ArticleDeNumero(1));
  auto* salle = static_cast<TChampReference*>(reservations->Champ(1));
  TypeReferenceArticle a1{nullptr, 0, e.Salles};
  TypeReferenceArticle a2{nullptr, 1, e.Salles};
  TPossede<TListeArticles> deA1(salle->ArticlesReferencant(a1, nullptr));
  TPossede<TListeArticles> deA2(salle->ArticlesReferencant(a2, nullptr));
  ASSERT_EQ(deA1->NombreElements(), 1);
  EXPECT_EQ(deA1->ElementDeRang(0).Position, numeros[0] - 1);
  ASSERT_EQ(deA2->NombreElements(), 1);
  EXPECT_EQ(deA2->ElementDeRang(0).Position, numeros[1] - 1);
  std::uint8_t etat = 2;
  auto* cherchee = TArticle::CreerArticleTransitoire(TReservation::ClasseStatique(), nullptr, MaxInt);
  cherchee->SetInteger(0, 1);
  const std::int32_t rang = reservations->Rechercher(cherchee, 1, etat);
  EXPECT_EQ(etat, 0);
  EXPECT_EQ(reservations->PositionSelonIndex(rang, 1), numeros[0]);
  cherchee->Liberer();
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(Referentiel, TheSelfCheckReportsTheFirstIncorrectStepOfAnAccessPath) {
  ASSERT_TRUE(TReferentiel::DeclarerClasse(TSalleChemin::ClasseStatique()));
  TInfosAcces* chemin = TReferentiel::InfosAcces(TSalleChemin::ClasseStatique(), 2);
  ASSERT_NE(chemin, nullptr);
  EXPECT_EQ(chemin->NombreElements(), 2);
  EXPECT_EQ(TReferentiel::InfosAcces(TSalleChemin::ClasseStatique(), 0), nullptr);
  TPossede<TListeChampsPublies> champs(TSalleChemin::ClasseStatique().ListeChampsPublies());
  EXPECT_FALSE(champs->Champ(2)->GetStocke());
  EXPECT_NE(champs->Champ(2)->TracerProprietes(nullptr).find("InfosAcces"), std::string::npos);
  TVerifierReferentiel* v = TReferentiel::Racine()->Verifiable();
  v->SetVerificationActive(true);
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, 0x0F, false);
  TErreur* r = v->Verifier(options.get());
  ASSERT_NE(r, nullptr);
  std::string messages;
  std::function<void(TResultat*)> lister = [&](TResultat* x) {
    messages += x->Message() + "\n";
    for (std::int32_t i = 0; i < x->NombreResultats(); ++i) lister(x->Resultat(i));
  };
  lister(r);
  EXPECT_NE(messages.find("L'élément (TSite, 1) du chemin est incorrect"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("(TSite, 0)"), std::string::npos) << messages;
}

}  // namespace brevanor::test
