// What a new base holds: every kind's default records, made once through the kind's own order
// when the base is created, and the country's placement weights; saved, reopened and verified
// it is coherent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/application/BaseApplication.h"
#include "app/application/TachePrincipale.h"
#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/search/CriteresMultiCalcul.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

// A table's records as the bytes of their stored fields but the ident (which a new record takes
// anew), sorted: two tables of the same records compare equal.
using TContenuTable = std::vector<std::vector<std::uint8_t>>;

TContenuTable nouvelleContenu(TNetGenre* t) {
  TContenuTable contenu;
  const TGenreTable& g = t->Genre();
  std::vector<std::uint8_t> article(g.TailleMemoire);
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    if (TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data()) == 0) continue;
    // The stored fields only (a text up to its length): padding and working fields aside.
    std::vector<std::uint8_t> valeurs;
    for (const TChampGenre& c : g.Champs) {
      if (c.Memoire < 8 || c.Reseau == SansReseau) continue;
      const std::uint8_t* v = article.data() + c.Memoire;
      const std::uint32_t octets =
          c.Forme == FormeChamp::Texte ? 1u + std::min<std::uint32_t>(v[0], c.Taille) : c.Octets();
      valeurs.insert(valeurs.end(), v, v + octets);
    }
    contenu.push_back(std::move(valeurs));
  }
  std::sort(contenu.begin(), contenu.end());
  return contenu;
}

// The kinds of the base with their tables, in the order the base reads them (a kind after the
// kinds it names).
std::vector<std::pair<const TGenreTable*, TNetGenre*>> nouvelleGenres(TNetBase* base) {
  std::vector<std::pair<const TGenreTable*, TNetGenre*>> genres;
  for (std::int32_t i = 0; i < base->NombreTables(); ++i) {
    auto* t = dynamic_cast<TNetGenre*>(base->Table(i));
    if (t != nullptr && t->Curseur() != nullptr) genres.emplace_back(&t->Genre(), t);
  }
  return genres;
}

std::map<std::string, TContenuTable> nouvelleInstantane(TNetBase* base) {
  std::map<std::string, TContenuTable> tables;
  for (const auto& [g, t] : nouvelleGenres(base)) tables[g->Nom] = nouvelleContenu(t);
  return tables;
}

const TClasseOrdreGenre* nouvelleOrdreParDefaut(const TGenreTable& g) {
  for (const TClasseOrdreGenre& ligne : g.Ordres)
    if (ligne.Forme == FormeOrdre::ParDefaut) return &ligne;
  return nullptr;
}

// Runs the kind's default order on its table in mode 0; whether it succeeded.
bool nouvelleExecuterParDefaut(const TGenreTable& g, TNetGenre* t) {
  const TClasseOrdreGenre* ligne = nouvelleOrdreParDefaut(g);
  if (ligne == nullptr) return true;
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(g, ligne->Nom(), t, 0));
  if (ordre == nullptr) return false;
  TResultat* r = ordre->Executer();
  const bool succes = TResultatParCode::EstSucces(r);
  Liberer(r);
  return succes;
}

// Where two contents differ: the counts, or the first byte that differs in the first record
// that differs.
std::string nouvelleEcart(const TContenuTable& a, const TContenuTable& b) {
  if (a.size() != b.size()) return std::to_string(a.size()) + " records against " + std::to_string(b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < a[i].size(); ++k)
      if (a[i][k] != b[i][k]) {
        return "record " + std::to_string(i) + ", byte " + std::to_string(k) + " of its fields (" +
               std::to_string(a[i][k]) + " against " + std::to_string(b[i][k]) + ")";
      }
  return "";
}

std::string nouvelleTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

class BaseNouvelle : public ::testing::Test {
 protected:
  void SetUp() override {
    base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
    base->CreerBase(Chemin(), {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
  }
  std::string Chemin() const { return (reglages.Dossier() / "nouvelle.ZOK").string(); }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseApplication};
  TNetBaseZoK* base = nullptr;
};

}  // namespace

// Every kind: the new base holds exactly what the kind's default order makes of an empty table
// (nothing for a kind that declares no defaults at creation), and running every default order
// again on the new base makes nothing more.
TEST_F(BaseNouvelle, EveryKindHoldsExactlyTheDefaultsItsDeclarationNames) {
  const auto nouvelle = nouvelleInstantane(base);
  ASSERT_FALSE(nouvelle.empty());

  for (const auto& [g, t] : nouvelleGenres(base)) {
    SCOPED_TRACE(g->Nom);
    EXPECT_TRUE(nouvelleExecuterParDefaut(*g, t));
  }
  const auto apres = nouvelleInstantane(base);
  for (const auto& [nom, contenu] : nouvelle)
    EXPECT_TRUE(apres.at(nom) == contenu) << nom << ": a default record made twice: "
                                          << nouvelleEcart(apres.at(nom), contenu);

  // The last kinds first, so that the kinds each one names are still as the base made them.
  auto genres = nouvelleGenres(base);
  std::reverse(genres.begin(), genres.end());
  for (const auto& [g, t] : genres) {
    SCOPED_TRACE(g->Nom);
    const TContenuTable& attendu = nouvelle.at(g->Nom);
    if (!g->DefautsALaCreation) EXPECT_TRUE(attendu.empty()) << "records in a kind without defaults";
    TypeQo::Vider(t->Curseur());
    EXPECT_TRUE(nouvelleExecuterParDefaut(*g, t));
    const TContenuTable refait = nouvelleContenu(t);
    EXPECT_TRUE(refait == attendu) << "the kind's defaults and the new base differ: " << nouvelleEcart(refait, attendu);
  }
}

// The defaults the timetabler meets first: the whole-year period, the yearly and fortnight
// alternations with their links to it, the empty civility and the four forms of address.
TEST_F(BaseNouvelle, HoldsTheYearTheAlternationsAndTheCivilities) {
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  ASSERT_NE(annee, 0u);
  EXPECT_EQ(TPeriode::Nombre(base), 1u);
  TypePeriode p;
  ASSERT_TRUE(TPeriode::LireArticle(base, annee, p));
  EXPECT_EQ(p.Couleur, 0x0066CCu);

  EXPECT_EQ(TAlternance::Nombre(base), 5u);
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, vide, annee, 0), 0u);
  for (const char* cle : {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"}) {
    SCOPED_TRACE(cle);
    const std::uint32_t a = TAlternance::NumeroDeCode(base, nouvelleTraduit(cle));
    ASSERT_NE(a, 0u);
    EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, a, annee, 0), 0u);
  }

  TNetGenre* civilites = TableCivilite(base);
  ASSERT_NE(civilites, nullptr);
  EXPECT_EQ(civilites->NombreArticles(), 5u);
  EXPECT_NE(CiviliteVide(base), 0u);
  for (const char* cle : {"WinCivilite/DefautM", "WinCivilite/DefautMlle", "WinCivilite/DefautMme",
                          "WinCivilite/DefautMEtMme"}) {
    SCOPED_TRACE(cle);
    EXPECT_FALSE(nouvelleTraduit(cle).empty());
    EXPECT_TRUE(ChercherCiviliteParLibelle(base, nouvelleTraduit(cle).substr(0, 5)));
  }
}

// The placement weights are the country's, weight 4 left at 0 until the preferences ask for it.
TEST_F(BaseNouvelle, HoldsTheCountrysPlacementWeights) {
  TOptionsCalcul attendu = OptionsCalculParDefautPays();
  attendu[4] = 0;
  EXPECT_EQ(base->Infos().OptionsCalculs, attendu);
  EXPECT_EQ(base->Infos().OptionsCalculs[0], 10);
}

// Made by the program, reopened read-only and verified: no message at all, the file as it was.
TEST_F(BaseNouvelle, SavedReopenedAndVerifiedIsCoherent) {
  const std::string chemin = (reglages.Dossier() / "programme.ZOK").string();
  std::ostringstream sortie, erreurs;
  ASSERT_EQ(ExecuterTachePrincipale({"nouvelle", chemin}, sortie, erreurs), 0) << erreurs.str();
  EXPECT_EQ(ExecuterTachePrincipale({"verifier", chemin}, sortie, erreurs), 0) << sortie.str() << erreurs.str();
  EXPECT_EQ(sortie.str(), "");
  EXPECT_EQ(erreurs.str(), "");
}

}  // namespace brevanor::test
