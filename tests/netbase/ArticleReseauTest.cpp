// Network articles: the ident column, array and parameter, the creation rule, the reference
// form and its reading, the article and table parameters, and the period timer.
#include <gtest/gtest.h>

#include "core/services/RamasseMiettes.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/Verifiables.h"
#include "netbase/BaseReseau.h"
#include "netbase/OutilsReseau.h"
#include "netbase/PeriodeBase.h"
#include "netbase/TableReseau.h"

namespace brevanor::test {
namespace {

// Ident, Nom (string); records the options of its modifications and deletions.
class TArticleNomme : public TArticleReseau {
  BV_ARTICLE(TArticleNomme, TArticleReseau)

 public:
  // The option is recorded before the inherited call, so it stays in the list even if that call
  // returns an error.
  TErreur* ModifierAvecOption(std::int32_t option, TArticle* source) override {
    Options.push_back(option);
    return TArticleReseau::ModifierAvecOption(option, source);
  }
  TErreur* SupprimerAvecOption(std::int32_t option) override {
    Options.push_back(option);
    return TArticleReseau::SupprimerAvecOption(option);
  }
  // Static, so the table's own articles and their working copies write to one list, which also
  // outlives a test. A test that reads it has to clear it first.
  static inline std::vector<std::int32_t> Options;
};
// Nom is column 1, because column 0 is the inherited ident; hence the index 1 in the GetString and
// SetString calls below.
constexpr TProprieteDeclaree champsNomme[] = {champs::String("Nom")};
BV_DEFINIR_ARTICLE(TArticleNomme, TArticleReseau, champsNomme)

class ArticleReseau : public ::testing::Test {
 protected:
  // Leaves "a", "b" and "c" in the table with idents 1, 2 and 3, equal to their article numbers.
  // The tests rely on these values, so another article added here would shift the expected maximum
  // and the next ident.
  void SetUp() override {
    EnregistrerClasse(TArticleNomme::ClasseStatique());
    Table = dynamic_cast<TTableReseau*>(Base->TableOuCreer(TArticleNomme::ClasseStatique()));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // table.
    ASSERT_NE(Table, nullptr);
    for (const char* nom : {"a", "b", "c"}) Creer(nom, 0);
  }
  // Runs before the fixture's members are destroyed, so the collector does its work while Base and
  // its table still exist.
  void TearDown() override { TSingletonRamasseMiettes::ClasseStatique().Executer(); }

  // Creates the article; the ident it was given.
  TypeIdent Creer(const std::string& nom, TypeIdent ident) {
    // Built without a source article, so Creer adds a new row. An ident of 0 asks for the next
    // free one, while another value is kept if the table is loading.
    TArticle* a = TArticle::CreerArticleTransitoire(TArticleNomme::ClasseStatique(), nullptr, MaxInt);
    auto* r = static_cast<TArticleReseau*>(a);
    r->SetIdent(ident);
    a->SetString(1, nom);
    TPossede<TErreur> erreur(a->Creer(Table));
    EXPECT_EQ(erreur, nullptr);
    // Read before the release, since the article must not be used once Liberer has been called.
    const TypeIdent donne = r->GetIdent();
    a->Liberer();
    return donne;
  }
  // Number of articles the class's factory has handed out. Comparing it before and after a read
  // shows whether a working copy was left unreleased.
  static std::int32_t CopiesDistribuees() {
    return TTableDeTransitoires::TablePourClasse(TArticleNomme::ClasseStatique())->Fabrique()->NombreDistribues();
  }
  // The table by reference, as an object.
  std::vector<std::uint8_t> TableParReference() {
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireObjet(Table, &TFSObjetParReference::ClasseStatique());
    return Octets(f.get());
  }

  TPossede<TBaseReseau> Base = CreerPossede<TBaseReseau>("B");
  // Borrowed from Base, which takes its tables with it when destroyed; the fixture must not free
  // it.
  TTableReseau* Table = nullptr;
};

TEST_F(ArticleReseau, ColonneEtIdentsALaCreation) {
  EXPECT_NE(dynamic_cast<TChampIdent*>(Table->Champ(0)), nullptr);
  EXPECT_EQ(TCustomChamp::ClasseDeType("typeident"), &TChampIdent::ClasseStatique());
  EXPECT_EQ(Table->GetIdentMax(), 3u);
  // While the table is loading, the article keeps the ident it brings.
  ASSERT_TRUE(Table->SetEtat(EI_EnChargement));
  EXPECT_EQ(Creer("chargé", 50), 50u);
  ASSERT_TRUE(Table->SetEtat(EI_Valide));
  // The article loaded with ident 50 did not raise the maximum, so the next creation gets 4 and
  // not 51.
  EXPECT_EQ(Table->GetIdentMax(), 3u);
  EXPECT_EQ(Creer("d", 0), 4u);
}

// Modifier and Supprimer take no option themselves; the overrides show that both go through the
// virtual methods with option 1.
TEST_F(ArticleReseau, ModifierEtSupprimerPassentLOption1) {
  TArticleNomme::Options.clear();
  // The second argument asks for a working copy. The new name reaches the table's article when
  // Modifier is called, which is why the check reads it again through the table.
  TArticle* copie = Table->ArticleDeNumero(2, true);
  copie->SetString(1, "bis");
  TPossede<TErreur> e1(copie->Modifier());
  EXPECT_EQ(e1, nullptr);
  EXPECT_EQ(Table->ArticleDeNumero(2)->GetString(1), "bis");
  TPossede<TErreur> e2(copie->Supprimer());
  EXPECT_EQ(e2, nullptr);
  EXPECT_FALSE(Table->Existe(1));
  // Two entries for one modification and one deletion: each request reaches the recording
  // overrides once, not once for the copy and again for its source.
  EXPECT_EQ(TArticleNomme::Options, (std::vector<std::int32_t>{1, 1}));
  // Deleting the article through its copy does not release the copy, so the test still has to.
  copie->Liberer();
}

TEST_F(ArticleReseau, FormeDeReference) {
  const std::vector<std::uint8_t> table = TableParReference();
  // Builds the expected bytes independently of the article's own writer: the ident, then either
  // the table by reference or the empty object.
  auto attendu = [&](TypeIdent ident, bool avecTable) {
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireCardinal(ident);
    if (avecTable)
      f->EcrireObjet(Table, &TFSObjetParReference::ClasseStatique());
    else
      f->EcrireObjet(nullptr);
    return Octets(f.get());
  };
  // Calls Ecrire directly, so the result has no class name or mode in front, unlike what
  // EcrireObjet produces.
  auto ecrit = [](TArticle* a) {
    auto f = CreerPossede<TBinaryFormatter>();
    static_cast<TArticleReseau*>(a)->Ecrire(f.get(), nullptr);
    return Octets(f.get());
  };
  // The ident, then the table by reference: its class, the mode and its 16 bytes.
  EXPECT_EQ(table.size(), 4u + 12 + 4 + 20 + 16);
  EXPECT_EQ(ecrit(Table->ArticleDeNumero(2)), attendu(2, true));
  // A working copy names its source's table; one without source, none.
  TArticle* copie = Table->ArticleDeNumero(3, true);
  EXPECT_EQ(ecrit(copie), attendu(3, true));
  copie->Liberer();
  // A copy whose source was deleted, and one without source: no table.
  TArticle* orpheline = Table->ArticleDeNumero(1, true);
  TPossede<TErreur> erreur(Table->ArticleDeNumero(1)->Supprimer());
  ASSERT_EQ(erreur, nullptr);
  EXPECT_EQ(ecrit(orpheline), attendu(1, false));
  orpheline->Liberer();
  TArticle* vierge = TArticle::CreerArticleTransitoire(TArticleNomme::ClasseStatique(), nullptr, MaxInt);
  // An article that was never given an ident writes 0.
  EXPECT_EQ(ecrit(vierge), attendu(0, false));
  vierge->Liberer();
}

TEST_F(ArticleReseau, LireArticleReseau) {
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(Table->ArticleDeNumero(2));
  // Counted before the read, so that the copy made by the read shows up as a difference until it
  // is released.
  const std::int32_t avant = CopiesDistribuees();
  auto l = Lecteur(Octets(f.get()));
  TArticleReseau* lu = TArticleReseau::LireArticleReseau(l.get());
  ASSERT_NE(lu, nullptr);
  // The result is a working copy, not the table's own article, and the caller has to release it.
  EXPECT_EQ(lu->GetEtat(), EA_Transitoire);
  EXPECT_EQ(lu->GetIdent(), 2u);
  EXPECT_EQ(lu->GetString(1), "b");
  EXPECT_EQ(lu->Numero(), 2);  // the copy's source
  lu->Liberer();
  EXPECT_EQ(CopiesDistribuees(), avant);
  // Read as an object, the reference writes the same bytes again.
  auto r = Lecteur(Octets(f.get()));
  TPossede<TObject> relu(r->LireObjet());
  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireObjet(relu.get());
  EXPECT_EQ(Octets(g.get()), Octets(f.get()));

  // An ident absent from the table, an unknown table, the empty object: nil, no copy left.
  auto reference = [&](TypeIdent ident, const std::vector<std::uint8_t>& table) {
    // Writes by hand the header that EcrireObjet puts before an article (class name, then mode),
    // then the ident. The table part is appended as raw bytes so that each case can supply a
    // different one.
    auto g = CreerPossede<TBinaryFormatter>();
    g->EcrireChaine("TArticleNomme");
    g->EcrireChaine("NIL");
    g->EcrireCardinal(ident);
    auto octets = Octets(g.get());
    octets.insert(octets.end(), table.begin(), table.end());
    return octets;
  };
  auto vide = CreerPossede<TBinaryFormatter>();
  vide->EcrireObjet(nullptr);
  auto inconnue = TableParReference();
  // The last byte belongs to the table's 16-byte identifier. Changing it leaves the class and mode
  // readable, but the identifier no longer matches the table.
  inconnue.back() ^= 0x5A;
  for (const auto& octets : {reference(99, TableParReference()), reference(2, inconnue), reference(2, Octets(vide.get()))}) {
    auto m = Lecteur(octets);
    EXPECT_EQ(TArticleReseau::LireArticleReseau(m.get()), nullptr);
    // The count is checked on these paths too: a read that returns nil must give back a copy it
    // may already have taken.
    EXPECT_EQ(CopiesDistribuees(), avant);
  }
}

// Malformed references throw, whereas a well-formed reference whose target cannot be found gives
// nil, as in the previous test.
TEST_F(ArticleReseau, LectureRefuseLesAutresFormes) {
  // The table by content, a class that is not a network table, an object that is not an
  // article: each is the read error.
  auto avecTable = [&](auto ecrire) {
    auto g = CreerPossede<TBinaryFormatter>();
    g->EcrireChaine("TArticleNomme");
    g->EcrireChaine("NIL");
    g->EcrireCardinal(1);
    ecrire(g.get());
    return Octets(g.get());
  };
  // The header and ident are valid in all three cases, so the table part alone causes the error.
  // The third stream ends right after the class name.
  const std::vector<std::vector<std::uint8_t>> cas{
      avecTable([&](TBinaryFormatter* g) { g->EcrireObjet(Table, &TFSContenuObjet::ClasseStatique()); }),
      avecTable([&](TBinaryFormatter* g) { g->EcrireObjet(Base.get(), &TFSObjetParReference::ClasseStatique()); }),
      avecTable([&](TBinaryFormatter* g) { g->EcrireChaine("TTableReseau"); }),
  };
  for (const auto& octets : cas) {
    auto m = Lecteur(octets);
    EXPECT_THROW(TArticleReseau::LireArticleReseau(m.get()), platform::EErreurFlux);
  }
  // Here the table is the outermost object: its reference is well formed, but an article is
  // expected at that place.
  auto g = CreerPossede<TBinaryFormatter>();
  g->EcrireObjet(Table, &TFSObjetParReference::ClasseStatique());
  auto m = Lecteur(Octets(g.get()));
  EXPECT_THROW(TArticleReseau::LireArticleReseau(m.get()), platform::EErreurFlux);
}

TEST_F(ArticleReseau, Parametres) {
  // Ident: 4 bytes after the parameter's own part, found under its type name.
  EXPECT_EQ(TAssociationNomClasse::Trouver("TYPEIDENT"), &TParametreIdent::ClasseStatique());
  auto p = CreerPossede<TParametreIdent>("P", false);
  // Above 2147483647, the largest signed 32-bit value, so an ident handled as signed anywhere
  // would come back or be traced as -294967296.
  p->SetValeur(4000000000u);
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  EXPECT_EQ(Octets(f.get()).size(), 4u + 1 + 4 + 1 + 4);
  auto q = CreerPossede<TParametreIdent>();
  auto l = Lecteur(Octets(f.get()));
  q->Lire(l.get(), nullptr);
  EXPECT_EQ(q->GetValeur(), 4000000000u);
  const std::string trace = q->TracerProprietes(nullptr);
  EXPECT_NE(trace.find("Ident"), std::string::npos);
  EXPECT_NE(trace.find("4000000000"), std::string::npos);

  // Article: written as an object, read back as a working copy of the article.
  auto pa = CreerPossede<TParametreArticleReseau>("A", false);
  pa->SetValeur(static_cast<TArticleReseau*>(Table->ArticleDeNumero(3)));
  EXPECT_NE(pa->TracerProprietes(nullptr).find("TArticleReseau"), std::string::npos);
  auto fa = CreerPossede<TBinaryFormatter>();
  pa->Ecrire(fa.get(), nullptr);
  auto qa = CreerPossede<TParametreArticleReseau>();
  auto la = Lecteur(Octets(fa.get()));
  qa->Lire(la.get(), nullptr);
  ASSERT_NE(qa->GetValeur(), nullptr);
  // The parameter's stream carries the ident and the table reference but not the name, so "c" has
  // to come from the table's article 3.
  EXPECT_EQ(qa->GetValeur()->GetString(1), "c");

  // Table: its reference form is the parameter with the table's identifier.
  auto pt = CreerPossede<TParametreTableReseau>("T", false);
  pt->SetValeur(Table);
  EXPECT_NE(pt->TracerProprietes(nullptr).find("IObjetReseau"), std::string::npos);
  auto ft = CreerPossede<TBinaryFormatter>();
  // EcrireReference pairs with LireReference, a different form from the Ecrire and Lire pair used
  // for the other two parameters.
  pt->EcrireReference(ft.get());
  auto qt = CreerPossede<TParametreTableReseau>();
  auto lt = Lecteur(Octets(ft.get()));
  qt->LireReference(lt.get());
  // The same pointer is expected: reading the reference finds the live table and does not build
  // another. The parameter's name travels with it.
  EXPECT_EQ(qt->GetValeur(), Table);
  EXPECT_EQ(qt->GetNom(), "T");
}

TEST_F(ArticleReseau, TableauDIdents) {
  auto t = CreerPossede<TArrayOfIdent>(4, true, false, false);
  // The middle value again exceeds the signed 32-bit range. Ranks start at 0, so it is found at
  // rank 1 after the read.
  for (TypeIdent v : {7u, 4000000000u, 1u}) t->Ajouter(v);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(t.get());
  auto l = Lecteur(Octets(f.get()));
  TPossede<TObject> lu(l->LireObjet());
  auto* u = dynamic_cast<TArrayOfIdent*>(lu.get());
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->NombreElements(), 3);
  EXPECT_EQ(u->ElementDeRang(1), 4000000000u);
  EXPECT_NE(u->TracerElements(true, nullptr).find("Ident"), std::string::npos);
}

TEST_F(ArticleReseau, TableInscriteAuxVerifications) {
  TListeInterfaces* liste = TSingletonVerifiables::Service()->ListeInterfaces();
  // The list holds interface pointers, whose addresses may differ from the object's own. Casting
  // each to TObject makes the comparison one of object identity.
  auto contient = [&](TObject* o) {
    for (int k = 0; k < liste->Nombre(); ++k)
      if (dynamic_cast<TObject*>(liste->Element(k)) == o) return true;
    return false;
  };
  EXPECT_TRUE(contient(Table));
  TPossede<TBaseReseau> autre(brevanor::Creer<TBaseReseau>("A"));
  TCustomTable* t = autre->TableOuCreer(TArticleNomme::ClasseStatique());
  EXPECT_TRUE(contient(t));
  // Counted once the second base's table is listed, so destroying that base must remove exactly
  // one entry.
  const int n = liste->Nombre();
  autre.reset();
  EXPECT_EQ(liste->Nombre(), n - 1);
}

TEST(PeriodeBase, MinuterieEtEcheance) {
  auto minuterie = std::make_unique<TMinuterieManuelle>();
  // Ownership of the timer moves into periode on construction; this raw pointer keeps it reachable
  // for the test and is valid while periode lives.
  TMinuterieManuelle* m = minuterie.get();
  double maintenant = 45000.5;
  int tops = 0;
  // The lambdas capture by reference, so assigning maintenant moves the clock that periode reads,
  // and no real time has to pass.
  TPeriodeBasePersistante periode(std::move(minuterie), [&] { return maintenant; }, [&] { ++tops; });
  m->Top();
  EXPECT_EQ(tops, 0);  // stopped

  // The period is given in seconds, the timer's interval is in milliseconds, and the period and
  // due time read back are in days: 60 gives 60000 and 60 / 86400.
  periode.DefinirPeriode(60);
  EXPECT_TRUE(m->EstActive());
  EXPECT_EQ(m->GetIntervalle(), 60000u);
  EXPECT_DOUBLE_EQ(periode.GetPeriode(), 60 / 86400.0);
  EXPECT_DOUBLE_EQ(periode.GetEcheance(), 45000.5 + 60 / 86400.0);
  m->Top();
  EXPECT_EQ(tops, 1);

  // A new period while the timer runs: the interval changes, the due time stays.
  maintenant = 45001;
  periode.DefinirPeriode(30);
  EXPECT_EQ(m->GetIntervalle(), 30000u);
  EXPECT_DOUBLE_EQ(periode.GetEcheance(), 45000.5 + 60 / 86400.0);
  // Restarting recomputes the due time from the current clock, 45001, plus the new 30 seconds;
  // changing the period alone had left it based on 45000.5.
  periode.Redemarrer();
  EXPECT_DOUBLE_EQ(periode.GetEcheance(), 45001 + 30 / 86400.0);

  // A period of 0 stops the timer, so the manual tick that follows leaves the count at 1.
  periode.DefinirPeriode(0);
  EXPECT_FALSE(m->EstActive());
  m->Top();
  EXPECT_EQ(tops, 1);
}

}  // namespace
}  // namespace brevanor::test
