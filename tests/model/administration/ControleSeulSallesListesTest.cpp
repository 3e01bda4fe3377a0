// Every order of the rooms, GEP rooms, room relations, labelled lists, regimes, countries and
// cities, checked only (mode 1), on a base where records of each kind name one another and
// students carry the lists: whatever it answers, the base stays byte for byte as it was; and
// every record of these kinds comes back the same from its stored form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/orders/OrdresGenres.h"
#include "model/people/Pays.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/people/SallesGEP.h"
#include "model/reference/Sites.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class ControleSeulSallesListes : public BaseElevesEssai {
 protected:
  void SetUp() override {
    BaseElevesEssai::SetUp();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSitesParDefaut(base, &r));
    ASSERT_TRUE(CreerSallesParDefaut(base, &r));
    ASSERT_TRUE(CreerSalleGEP(base, "GEP", &r));
    const std::uint32_t gep = TypeQo::ArticleCourant(TableSalleGEP(base)->Curseur());
    ASSERT_TRUE(CreerSalle(base, "A", &r));
    const std::uint32_t a = TAccesSalles::Courante(base);
    ASSERT_TRUE(ModifierSalleGEPSalle(base, gep, &r));
    ASSERT_TRUE(CreerSalle(base, "G", &r));
    const std::uint32_t g = TAccesSalles::Courante(base);
    ASSERT_TRUE(ModifierNombreDOccurencesSalle(base, 3, &r));
    ASSERT_TRUE(CreerRelationSalles(base, g, a, 1, &r)) << TexteResultat(r);
    for (const TGenreTable* l : Listes()) {
      if (l == &GenreRegimeSortie) continue;
      TListeLibellee::Table(*l, base)->Initialiser();
      ASSERT_TRUE(TListeLibellee::Creer(*l, base, "Article", &r)) << l->Nom << TexteResultat(r);
    }
    TListeLibellee::Table(GenreRegime, base)->Initialiser();
    ASSERT_TRUE(TRegimeSortie::Creer(base, "EXT", "Externe", &r));
    ASSERT_TRUE(CreerPays(base, "France", "Française", "FR", &r));
    const std::uint32_t pays = TypeQo::ArticleCourant(TPays::Table(base)->Curseur());
    ASSERT_TRUE(CreerVille(base, "Paris", "75", &r));
    const std::uint32_t ville = TypeQo::ArticleCourant(TVille::Table(base)->Curseur());
    // A student that names the last article of each list it carries.
    TypeEleve e = Modele("Eleve");
    e.PaysNat = e.Pays = pays;
    e.Ville = e.VilleNaissance = ville;
    const auto dernier = [&](const TGenreTable& l) {
      TNetGenre* t = TableDuGenre(base, l.Nom);
      return TypeQo::ArticleALaPosition(t->Curseur(), t->NombreArticles(), 0);
    };
    e.Provenance = dernier(GenreProvenance);
    e.MotifSortie = dernier(GenreMotifSortie);
    for (auto& annee : e.InfosScolarite) {
      annee.StatutEleve = dernier(GenreStatutEleve);
      annee.Regime = dernier(GenreRegime);
      annee.RegimeSortie = dernier(GenreRegimeSortie);
    }
    (void)Eleve(e);
  }
  static std::vector<const TGenreTable*> Listes() {
    return {&GenreModaliteAffectation, &GenreModaliteService, &GenreNatureSupport, &GenreFonctionProf,
            &GenreProfession,          &GenreSituation,       &GenreLienParente,   &GenreStatutEleve,
            &GenreMotifSortie,         &GenreProvenance,      &GenreRegime,        &GenreRegimeSortie};
  }
  static std::vector<const TGenreTable*> Genres() {
    std::vector<const TGenreTable*> g{&GenreTableSalle, &GenreSalleGEP, &GenreRelationSalles, &GenrePays, &GenreVille};
    for (const TGenreTable* l : Listes()) g.push_back(l);
    return g;
  }
  // The order's parameters: texts "Nouveau", numbers the first record of their kind (1), flags
  // set (so that a deletion is forced through its protections).
  static void Parametrer(TOrdreDBReseauModal* o) {
    const auto& proprietes = o->Classe().ProprietesDeclarees();
    for (std::size_t i = 0; i < proprietes.size(); ++i) {
      const auto n = static_cast<std::int32_t>(i);
      switch (proprietes[i].genre) {
        case tkLString: o->SetChaine(n, "Nouveau"); break;
        case tkEnumeration: o->SetBooleen(n, true); break;
        case tkInteger: o->SetCardinal(n, 1); break;
        default: break;
      }
    }
  }
};

TEST_F(ControleSeulSallesListes, EveryOrderCheckedOnlyLeavesTheBaseAsItWas) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  std::size_t ordres = 0;
  for (const TGenreTable* g : Genres()) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    ASSERT_NE(t, nullptr) << g->Nom;
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
    for (const TClasseOrdreGenre& ligne : g->Ordres) {
      const std::vector<std::uint32_t> cibles = numeros.empty() ? std::vector<std::uint32_t>{0} : numeros;
      for (std::uint32_t cible : cibles) {
        auto tableau = CreerPossede<TArrayOfNumero>();
        for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
        TOrdreDBReseauModal* o = CreerOrdreGenre(*g, ligne.Nom(), t, 1, tableau.get());
        ASSERT_NE(o, nullptr) << ligne.Nom();
        Parametrer(o);
        if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(cible);
        if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o); c != nullptr && cible != 0) {
          std::vector<std::uint8_t> modele(g->TailleMemoire);
          ASSERT_TRUE(TypeQo::LireArticle(t->Curseur(), cible, modele.data()));
          c->Modele = modele;
        }
        (void)ExecuterOrdreCodes(o);
        ++ordres;
        ASSERT_EQ(InstantaneGenres(base), avant) << ligne.Nom() << " sur " << cible;
      }
    }
  }
  TResultatParCode* r = nullptr;
  (void)SupprimerToutesLesSalles(base, &r, 1);
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_GT(ordres, 0u);
}

TEST_F(ControleSeulSallesListes, EveryRecordComesBackTheSameFromItsStoredForm) {
  for (const TGenreTable* g : Genres()) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    std::vector<std::uint8_t> article(g->TailleMemoire), reseau(g->TailleReseau), retour(g->TailleMemoire);
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
      for (const TChampGenre& c : g->Champs)
        if (c.Reseau == SansReseau) std::fill_n(article.begin() + c.Memoire, c.Octets(), std::uint8_t{0});
      std::fill_n(article.begin(), 4, std::uint8_t{0});  // the position is the file's
      ASSERT_TRUE(ConvertirVersReseau(*g, base, article.data(), reseau.data())) << g->Nom << " " << n;
      ASSERT_TRUE(ConvertirVersMemoire(*g, base, reseau.data(), retour.data())) << g->Nom << " " << n;
      for (const TChampGenre& c : g->Champs) {
        if (c.Forme == FormeChamp::Texte)
          EXPECT_EQ(LireTexteCourt(retour.data() + c.Memoire), LireTexteCourt(article.data() + c.Memoire)) << c.Nom;
        else
          EXPECT_EQ(std::memcmp(retour.data() + c.Memoire, article.data() + c.Memoire, c.Octets()), 0) << c.Nom;
      }
    }
  }
}

}  // namespace
