// The labelled reference lists, the regimes and the exit regimes: default articles and their
// protection, labels unique whatever their case, the deletion that gives the students and GEP
// students that carry an article none (or the empty article), per year kind, usage bits, the
// choice lists, the stored forms and the merge by label.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/FauxClasses.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/ServicesClasses.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TL = TListeLibellee;

class ListesLibellees : public BaseElevesEssai {
 protected:
  std::uint32_t Article(const TGenreTable& g, const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TL::Creer(g, base, libelle, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TL::Table(g, base)->Curseur());
  }
  // The procedure on article N (the table's current one).
  TTroisCodes Sur(const TGenreTable& g, std::uint32_t n, const std::function<bool(TResultatParCode**)>& procedure) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TL::Table(g, base)->AllerA(n)) << n;
    const bool ok = procedure(&r);
    const TTroisCodes c = Codes(r);
    EXPECT_EQ(ok, r == nullptr);
    Liberer(r);
    return c;
  }
  TTroisCodes Supprimer(const TGenreTable& g, std::uint32_t n, bool forcer = false, std::uint8_t mode = 0) {
    return Sur(g, n, [&](TResultatParCode** r) { return TL::Supprimer(g, base, forcer, r, mode); });
  }
  TTroisCodes Renommer(const TGenreTable& g, std::uint32_t n, const std::string& libelle) {
    return Sur(g, n, [&](TResultatParCode** r) { return TL::ModifierLibelle(g, base, libelle, r); });
  }
  std::vector<std::string> Libelles(const TGenreTable& g) {
    std::vector<std::string> l;
    for (const auto& [texte, n] : TL::RemplirListe(g, base)) l.push_back(texte);
    return l;
  }
};

// A fresh base has the translated default articles, protected: deleted unforced 38, forced
// it goes and the next default creation brings it back; renamed 8. A label equal to a default
// only in another case keeps the default from being made and is not protected.
TEST_F(ListesLibellees, DefaultArticlesAreTheTranslationsOfTheirKeysAndComeBack) {
  TL::Table(GenreModaliteAffectation, base)->Initialiser();
  EXPECT_EQ(Libelles(GenreModaliteAffectation), (std::vector<std::string>{"Poste définitif", "Remplacement"}));
  ASSERT_TRUE(TL::ChercherParLibelle(GenreModaliteAffectation, base, "remplacement"));
  const std::uint32_t n = TypeQo::ArticleCourant(TL::Table(GenreModaliteAffectation, base)->Curseur());
  EXPECT_TRUE(TL::EstProtege(GenreModaliteAffectation, base, n));
  EXPECT_EQ(Supprimer(GenreModaliteAffectation, n), (TTroisCodes{54, 38, n}));
  EXPECT_EQ(Renommer(GenreModaliteAffectation, n, "Autre"), (TTroisCodes{54, 8, n}));
  EXPECT_EQ(Supprimer(GenreModaliteAffectation, n, true), TTroisCodes{});
  EXPECT_EQ(Libelles(GenreModaliteAffectation), (std::vector<std::string>{"Poste définitif"}));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TL::CreerParDefaut(GenreModaliteAffectation, base, &r));
  EXPECT_EQ(Libelles(GenreModaliteAffectation), (std::vector<std::string>{"Poste définitif", "Remplacement"}));
  // The staff functions' literal labels; one in another case stands for its default.
  const std::uint32_t minuscule = Article(GenreFonctionProf, "direction");
  TL::Table(GenreFonctionProf, base)->Initialiser();
  EXPECT_EQ(Libelles(GenreFonctionProf), (std::vector<std::string>{"ASSIST ETR", "direction", "DOCUMENT", "EDUCATION",
                                                                   "ENSEIGNT", "SURVEILL."}));
  EXPECT_FALSE(TL::EstProtege(GenreFonctionProf, base, minuscule));
  ASSERT_TRUE(TL::ChercherParLibelle(GenreFonctionProf, base, "Document"));
  EXPECT_TRUE(TL::EstProtege(GenreFonctionProf, base, TypeQo::ArticleCourant(TL::Table(GenreFonctionProf, base)->Curseur())));
}

// One label: a label any article has, its own in another case included, is refused (37 with
// that article); three labels: the long label's own case changes, another's is refused by the
// write (4). Creations in another case: 37 for both shapes.
TEST_F(ListesLibellees, LabelsAreUniqueWhateverTheirCase) {
  const std::uint32_t a = Article(GenreNatureSupport, "Alpha"), b = Article(GenreNatureSupport, "Beta");
  EXPECT_EQ(Renommer(GenreNatureSupport, a, "ALPHA"), (TTroisCodes{59, 37, a}));
  EXPECT_EQ(Renommer(GenreNatureSupport, a, "beta"), (TTroisCodes{59, 37, b}));
  EXPECT_EQ(Renommer(GenreNatureSupport, a, "Gamma"), TTroisCodes{});
  const std::uint32_t p = Article(GenreProfession, "Boulanger"), q = Article(GenreProfession, "Menuisier");
  EXPECT_EQ(Renommer(GenreProfession, p, "BOULANGER"), TTroisCodes{});
  EXPECT_EQ(TL::GetLibelle(GenreProfession, base, p), "BOULANGER");
  EXPECT_EQ(Renommer(GenreProfession, p, "menuisier"), (TTroisCodes{76, 4, p}));
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TL::Creer(GenreProfession, base, "MENUISIER", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{76, 37, q}));
  Liberer(r);
  EXPECT_FALSE(TL::Creer(GenreNatureSupport, base, "GAMMA", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{59, 37, a}));
  Liberer(r);
  // Texts cut to their widths; a missing article by number: 3.
  const std::uint32_t l = Article(GenreLienParente, std::string(50, 'x'));
  EXPECT_EQ(TL::GetLibelle(GenreLienParente, base, l).size(), 40u);
  EXPECT_TRUE(TL::ModifierCodeGEPParNumero(GenreLienParente, base, l, "AB", &r));
  EXPECT_EQ(TL::GetCodeGEP(GenreLienParente, base, l), "A");
  EXPECT_FALSE(TL::ModifierCodeGEPParNumero(GenreLienParente, base, 999, "A", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{78, 3, 999}));
  Liberer(r);
  EXPECT_TRUE(TL::ChercherParCodeGEP(GenreLienParente, base, "a"));
  EXPECT_EQ(TL::DecrireArticle(GenreLienParente, base, 999, 1, "x", 2), "  LienParente N°999 inconnu x");
  EXPECT_EQ(TL::DecrireArticle(GenreNatureSupport, base, a, (1u << 3) | 1u),
            "NatureSupport : N°" + std::to_string(a) + "; Libelle = 'Gamma';");
}

// A status is a student's for each year kind: deleting it gives 0 to the students that carry
// it, each in its own year kind; checking only changes nothing.
TEST_F(ListesLibellees, DeletingAnArticleClearsItsReferencesYearKindByYearKind) {
  const std::uint32_t statut = Article(GenreStatutEleve, "Scolaire"), autre = Article(GenreStatutEleve, "Apprenti");
  TypeEleve e = Modele("A");
  e.InfosScolarite[0].StatutEleve = statut;
  e.InfosScolarite[1].StatutEleve = autre;
  const std::uint32_t a = Eleve(e);
  e = Modele("B");
  e.InfosScolarite[1].StatutEleve = statut;
  const std::uint32_t b = Eleve(e);
  EXPECT_EQ(TL::EtatUtilisation(GenreStatutEleve, base, statut, UL_ParDefaut | UL_Premier | UL_Second), UL_Premier);
  EXPECT_EQ(TL::DernierEtatUtilisation(GenreStatutEleve, base), UL_Premier);
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(GenreStatutEleve, statut, false, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Supprimer(GenreStatutEleve, statut), TTroisCodes{});
  EXPECT_EQ(Lire(a).InfosScolarite[0].StatutEleve, 0u);
  EXPECT_EQ(Lire(a).InfosScolarite[1].StatutEleve, autre);
  EXPECT_EQ(Lire(b).InfosScolarite[1].StatutEleve, 0u);
  EXPECT_FALSE(TL::Existe(GenreStatutEleve, base, statut));
  // An origin: the students, then the GEP students (none here).
  const std::uint32_t origine = Article(GenreProvenance, "Collège");
  e = Modele("C");
  e.Provenance = origine;
  const std::uint32_t c = Eleve(e);
  EXPECT_EQ(Supprimer(GenreProvenance, origine), TTroisCodes{});
  EXPECT_EQ(Lire(c).Provenance, 0u);
  // The choice lists: a none entry first when the kind has one.
  (void)Article(GenreMotifSortie, "Déménagement");
  const TListeGenre motifs = TL::RemplirListe(GenreMotifSortie, base, true);
  ASSERT_EQ(motifs.size(), 2u);
  EXPECT_EQ(motifs[0], (std::pair<std::string, std::uint32_t>{"Aucun motif de sortie", 0}));
  EXPECT_EQ(TL::RemplirListe(GenreStatutEleve, base, true).size(), 1u);  // no none entry
}

// The regimes of a fresh base: the empty one and the three named ones; a base holding another
// regime gets only a missing empty one.
TEST_F(ListesLibellees, DefaultRegimes) {
  TNetGenre* t = TL::Table(GenreRegime, base);
  ASSERT_EQ(TRegime::Nombre(base), 1u);  // the fixture's empty regime
  t->Initialiser();
  std::vector<std::string> libelles;
  for (const auto& [texte, n] : TRegime::RemplirListe(base)) libelles.push_back(texte);
  EXPECT_EQ(libelles, (std::vector<std::string>{"", "Demi-pensionnaire", "Externe", "Interne"}));
  const std::uint32_t vide = TRegime::NumeroVide(base);
  EXPECT_EQ(vide, services.Regime);
  EXPECT_EQ(Supprimer(GenreRegime, vide), (TTroisCodes{80, 38, vide}));
  EXPECT_EQ(Renommer(GenreRegime, vide, "X"), (TTroisCodes{80, 8, vide}));
  ASSERT_TRUE(TRegime::ChercherVide(base));
  ASSERT_TRUE(TL::ChercherParLibelle(GenreRegime, base, "Externe"));
  const std::uint32_t externe = TypeQo::ArticleCourant(t->Curseur());
  EXPECT_EQ(Renommer(GenreRegime, externe, ""), (TTroisCodes{80, 4, externe}));
  // The empty regime gone (forced), the default creation only brings it back.
  EXPECT_EQ(Supprimer(GenreRegime, vide, true), TTroisCodes{});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TL::CreerParDefaut(GenreRegime, base, &r));
  EXPECT_EQ(TRegime::Nombre(base), 4u);
  EXPECT_NE(TRegime::NumeroVide(base), 0u);
  // A base without regimes gets all four.
  for (const auto& [texte, n] : TRegime::RemplirListe(base)) EXPECT_EQ(Supprimer(GenreRegime, n, true), TTroisCodes{});
  ASSERT_EQ(TRegime::Nombre(base), 0u);
  t->Initialiser();
  EXPECT_EQ(TRegime::Nombre(base), 4u);
  EXPECT_NE(TRegime::NumeroVide(base), 0u);
}

// A regime carried in year kind 1 only: its students get the empty regime there, year kind 0
// stays; the empty regime carried by a student may not go, even forced (38).
TEST_F(ListesLibellees, DeletingARegimeGivesTheEmptyRegimeInItsYearKindOnly) {
  const std::uint32_t vide = services.Regime;
  const std::uint32_t interne = Article(GenreRegime, "Interne"), externe = Article(GenreRegime, "Externe");
  TypeEleve e = Modele("A");
  e.InfosScolarite[0].Regime = externe;
  e.InfosScolarite[1].Regime = interne;
  const std::uint32_t a = Eleve(e);
  EXPECT_EQ(Supprimer(GenreRegime, interne), TTroisCodes{});
  EXPECT_EQ(Lire(a).InfosScolarite[0].Regime, externe);
  EXPECT_EQ(Lire(a).InfosScolarite[1].Regime, vide);
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(GenreRegime, vide, true), (TTroisCodes{80, 38, vide}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Regimes in use: those a student with a class carries for year kind 0.
  TFaussesClasses classes;
  ServicesClasses(contexte, 0).Classes = &classes;
  EXPECT_TRUE(TRegime::RemplirRegimesUtilises(base).empty());
  classes.Eleves[a].first = 5;
  EXPECT_EQ(TRegime::RemplirRegimesUtilises(base), (std::vector<std::uint32_t>{externe}));
  ServicesClasses(contexte, 0).Classes = nullptr;
}

// Exit regimes: the label; codes unique whatever their case; an array deletion in mode 2 that
// holds the empty one deletes the others and keeps it, reported under 9 with its 38.
TEST_F(ListesLibellees, ExitRegimes) {
  const std::uint32_t vide = services.RegimeSortie;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRegimeSortie::Creer(base, "EXT", "Sortie libre", &r));
  const std::uint32_t ext = TypeQo::ArticleCourant(TRegimeSortie::Table(base)->Curseur());
  ASSERT_TRUE(TRegimeSortie::Creer(base, "INT", "", &r));
  const std::uint32_t interne = TypeQo::ArticleCourant(TRegimeSortie::Table(base)->Curseur());
  EXPECT_EQ(TRegimeSortie::GetLibelle(base, ext), "EXT - Sortie libre");
  EXPECT_EQ(TRegimeSortie::GetLibelle(base, interne), "INT");
  EXPECT_FALSE(TRegimeSortie::Creer(base, "ext", "", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{81, 37, ext}));
  Liberer(r);
  ASSERT_TRUE(TRegimeSortie::Table(base)->AllerA(interne));
  EXPECT_FALSE(TRegimeSortie::ModifierCode(base, "Ext", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{81, 4, interne}));
  Liberer(r);
  TypeEleve e = Modele("A");
  e.InfosScolarite[1].RegimeSortie = ext;
  const std::uint32_t a = Eleve(e);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : {vide, ext, interne}) (void)tableau->Ajouter(n);
  EXPECT_FALSE(TRegimeSortie::SupprimerTableau(base, tableau.get(), &r, 2));
  EXPECT_EQ(Codes(r), (TTroisCodes{81, 9, vide}));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{81, 38, vide}}));
  Liberer(r);
  EXPECT_EQ(tableau->NombreElements(), 1);
  EXPECT_EQ(tableau->ElementDeRang(0), vide);
  EXPECT_FALSE(TRegimeSortie::Existe(base, ext));
  EXPECT_FALSE(TRegimeSortie::Existe(base, interne));
  EXPECT_TRUE(TRegimeSortie::Existe(base, vide));
  EXPECT_EQ(Lire(a).InfosScolarite[1].RegimeSortie, vide);
  EXPECT_TRUE(TRegimeSortie::EstProtege(base, vide));
}

// The stored forms: 32 bytes for one label, 60 for three (a code of 1 leaves two bytes), 264
// for an exit regime; each comes back the same.
TEST_F(ListesLibellees, StoredFormsOfTheShapes) {
  struct Cas {
    const TGenreTable* Genre;
    std::uint32_t Taille;
  };
  for (const Cas& c : {Cas{&GenreFonctionProf, 32}, Cas{&GenreSituation, 60}, Cas{&GenreProvenance, 60},
                       Cas{&GenreRegimeSortie, 264}}) {
    EXPECT_EQ(c.Genre->TailleReseau, c.Taille);
    EXPECT_EQ(DefautDeclaration(*c.Genre), "");
  }
  TypeArticleTroisLibelles<1> p;
  p.Ident = 9;
  EcrireTexteCourt(&p.LibelleLong, 40, "Lycée");
  EcrireTexteCourt(&p.LibelleCourt, 10, "LYC");
  EcrireTexteCourt(&p.CodeGEP, 1, "L");
  std::uint8_t reseau[60];
  ASSERT_TRUE(ConvertirVersReseau(GenreProvenance, base, &p, reseau));
  EXPECT_EQ(reseau[4], 5);
  EXPECT_EQ(std::memcmp(reseau + 5, "Lyc\xE9" "e", 5), 0);
  EXPECT_EQ(reseau[45], 3);
  EXPECT_EQ(reseau[56], 1);
  EXPECT_EQ(reseau[57], 'L');
  TypeArticleTroisLibelles<1> retour;
  ASSERT_TRUE(ConvertirVersMemoire(GenreProvenance, base, reseau, &retour));
  EXPECT_EQ(LireTexteCourt(&retour.LibelleCourt), "LYC");
  EXPECT_EQ(LireTexteCourt(&retour.CodeGEP), "L");
}

// A merged article whose label exists here in another case maps onto it; another is copied.
TEST_F(ListesLibellees, MergeByLabel) {
  const std::uint32_t ici = Article(GenreSituation, "Salarié");
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TypeArticleTroisLibelles<2> s;
  EcrireTexteCourt(&s.LibelleLong, 40, "SALARIÉ");
  EcrireTexteCourt(&s.CodeGEP, 2, "99");
  const std::uint32_t source1 = AjouterDans(source, GenreSituation, &s);
  EcrireTexteCourt(&s.LibelleLong, 40, "Retraité");
  (void)AjouterDans(source, GenreSituation, &s);
  auto parametres = CreerPossede<TNetParametresFusion>();
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TL::Table(GenreSituation, base), TableDuGenre(source, GenreSituation.Nom),
                                   parametres.get());
  std::uint32_t n = source1;
  EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TableDuGenre(source, GenreSituation.Nom)));
  EXPECT_EQ(n, ici);
  EXPECT_EQ(TL::GetCodeGEP(GenreSituation, base, ici), "");  // the article here keeps its fields
  EXPECT_TRUE(TL::ChercherParLibelle(GenreSituation, base, "retraité"));
  parametres.reset();
  Liberer(source);
}

}  // namespace
