// The subject and teacher prints on a school built by the product's orders: the rows of each
// data choice, the texts and their cuts, the columns laid out from the column-organisation list,
// the cells drawn (recorded), and the dialog's steps over stand-ins of the report and the panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/ColonnesProfesseurs.h"
#include "ui/resources/models/FauxColonnesImprimees.h"
#include "ui/resources/models/ImpressionsListes.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor::test {
namespace {

using essai::TFausseListeParametrable;
using essai::TFauxServicesColonnes;
using essai::TFauxTransfert;
using Numeros = std::vector<std::uint32_t>;
// The catalogue lines and the printable or dialog that looks them up must carry the same mode;
// sharing one constant keeps them matched.
constexpr std::uint8_t modeImp = 4;
// Both bits are set, so a line added with this value may be shown and is shown. Preparation code
// that withdraws a column is seen to bring the options to 0.
constexpr std::uint8_t vue = BitColonnePeutEtreAffichee | BitColonneAffichee;

// The same text serves any discipline and is longer than eight characters, so that the cut in the
// discipline column can be seen.
class TDisciplinesEssai : public IDisciplinesMatieres {
 public:
  std::string CodeEtLibelle(std::uint32_t) override { return "MATHS Mathematiques"; }
};

class TServicesMatieresImp : public IServicesImpressionMatieres {
 public:
  std::vector<std::uint32_t> Selection() override { return Choisies; }
  std::uint32_t MatiereCourante() override { return Courante; }
  std::string NomFamille(std::uint32_t m) override { return m == AvecFamille ? "Sciences" : std::string(); }
  void TrierMatieres(bool impression) override { Tris.push_back(impression); }
  Numeros Choisies;
  std::uint32_t Courante = 0, AvecFamille = 0;
  std::vector<bool> Tris;
};

// One cell drawn on the page.
struct TTrace {
  // The field order matters: the surface builds traces by position, as in {"fond", r, c}, and
  // leaves the later fields at their defaults.
  std::string Quoi;
  TRect R;
  TColor Couleur = 0;
  std::string Texte;
  TAlignementImpression Alignement = TAlignementImpression::Gauche;
  bool Gras = false;
};
// Draws nothing and keeps one trace per call, so a test can check colours, texts and rectangles
// without a printer.
class TSurfaceEnregistreuse : public ISurfaceImpression {
 public:
  void DessinerFond(const TRect& r, TColor c) override { Traces.push_back({"fond", r, c}); }
  void DessinerBordures(const TRect& r, TColor c) override { Traces.push_back({"bordures", r, c}); }
  void DessinerTexte(const TRect& r, std::string_view t, TAlignementImpression a, bool g, TColor c) override {
    Traces.push_back({"texte", r, c, std::string(t), a, g});
  }
  // An image has no text of its own, so its name is kept in Texte, with colour 0.
  void DessinerImage(const TRect& r, std::string_view nom) override { Traces.push_back({"image", r, 0, std::string(nom)}); }
  // Six pixels per byte, bold or not, which lets the tests work out by hand which caption fits: 32
  // characters measure 192.
  std::int32_t LargeurTexte(std::string_view t, bool) override { return static_cast<std::int32_t>(t.size()) * 6; }
  // Null when nothing of that kind was drawn. The pointer goes into the vector, so it must not be
  // kept across a further drawing call.
  const TTrace* Premier(const std::string& quoi) const {
    for (const auto& t : Traces)
      if (t.Quoi == quoi) return &t;
    return nullptr;
  }
  std::vector<TTrace> Traces;
};

class ImpressionsListesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-impressions-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "imp.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), Ecole))
        << Ecole.Erreur;
    ServicesMatieres(Contexte, Base->GetNumero()).Disciplines = &Disciplines;
  }
  void TearDown() override {
    ServicesMatieres(Contexte, Base->GetNumero()).Disciplines = nullptr;
    std::filesystem::remove_all(Dossier);
  }
  // Makes the extraction exactly the given subjects. The numbers are gathered first and the marks
  // changed afterwards, so nothing is written during the walk through the table.
  void ExtraireMatieres(const Numeros& m) {
    Numeros toutes;
    (void)TMatiere::PourChaque(Base, 0, [&](std::uint32_t x, const TypeMatiere&) {
      toutes.push_back(x);
      return false;
    });
    for (std::uint32_t x : toutes) SetExtraitMatiere(Base, x, false);
    for (std::uint32_t x : m) ASSERT_TRUE(SetExtraitMatiere(Base, x, true));
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TDisciplinesEssai Disciplines;
  TServicesMatieresImp Services;
};

// Returns the size of the table when the identifier is absent. Callers use the result directly as
// an index into Textes, so they must ask for columns that exist.
std::size_t indexColonne(std::span<const TColonneImpression> t, std::string_view id) {
  for (std::size_t i = 0; i < t.size(); ++i)
    if (id == t[i].Identifiant) return i;
  return t.size();
}

TEST_F(ImpressionsListesEssai, LesMatieresDeChaqueChoixDansLOrdreDImpression) {
  const Numeros& m = Ecole.Matieres;
  ASSERT_GE(m.size(), 4u);
  ExtraireMatieres({m[0], m[2], m[3]});
  // The selection is given in the order 3, 1, 0 and the rows come out as 0, 3: the list sets the
  // order and the selection merely filters it.
  Services.Choisies = {m[3], m[1], m[0]};  // m[1] is not listed: not a row
  EXPECT_EQ(MatieresAImprimer(Base, Services, ChoixSelection), (Numeros{m[0], m[3]}));
  EXPECT_EQ(MatieresAImprimer(Base, Services, ChoixExtraction), (Numeros{m[0], m[2], m[3]}));
  const Numeros tous = MatieresAImprimer(Base, Services, ChoixTous);
  // One less than the records of the table, because the empty subject is stored there but must not
  // be printed, as the next check confirms.
  EXPECT_EQ(tous.size(), TMatiere::NombreArticles(Base) - 1);
  EXPECT_EQ(std::count(tous.begin(), tous.end(), TMatiere::NumeroVide(Base)), 0);
  // This subject is not extracted, yet it is printed: the choice 3 takes the current one alone.
  // With this fourth call the sorts reach eight, a true and false pair per call, whatever the
  // choice.
  Services.Courante = m[1];
  EXPECT_EQ(MatieresAImprimer(Base, Services, 3), (Numeros{m[1]}));
  // Sorted on the print sort column first, on the screen sort column again after.
  EXPECT_EQ(Services.Tris, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

// Row numbers start at 1, and Textes is indexed by the position of the column in the table of
// printed columns, not by where it appears on the page.
TEST_F(ImpressionsListesEssai, LesTextesDUneMatiereSontCoupes) {
  const std::uint32_t m = Ecole.Matieres[0];
  Services.AvecFamille = m;
  const auto lignes = LignesImpressionMatieres(Base, Services, {m, Ecole.Matieres[1]});
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].Numero, 1u);
  EXPECT_EQ(lignes[1].Numero, 2u);
  const auto& t = ColonnesImpressionMatieres;
  EXPECT_EQ(lignes[0].Textes[indexColonne(t, "ColMatiereDiscipline")], "MATHS Ma");  // cut to 8
  EXPECT_EQ(lignes[0].Textes[indexColonne(t, "ColMatiereLibelle")], TMatiere::LibelleDe(Base, m));
  EXPECT_EQ(lignes[0].Textes[indexColonne(t, "ColMatiereFamille")], "Sciences");
  // A subject without a family gives an empty text, not the previous row's name.
  EXPECT_EQ(lignes[1].Textes[indexColonne(t, "ColMatiereFamille")], "");
  TypeMatiere a;
  ASSERT_TRUE(TMatiere::Lire(Base, m, a));
  EXPECT_EQ(lignes[0].Couleur, a.CouleurMatiere);
  // A headcount per group of 0 is printed as a dash; any other value as its number.
  EXPECT_EQ(lignes[0].Textes[indexColonne(t, "ColMatiereEffectifParGroupe")],
            a.EffectifParGroupe == 0 ? "-" : std::to_string(a.EffectifParGroupe));
}

TEST_F(ImpressionsListesEssai, LesProfesseursDUnChoixDansLOrdreDuTri) {
  TGenreListeProfesseurs genre(Base, nullptr, DescriptionsColonnesProfesseurs);
  const Numeros& p = Ecole.Professeurs;
  // The marks are cleared first, so that exactly the two teachers marked below are extracted.
  SetExtraitTousGenre(Base, 0, false);
  ASSERT_TRUE(SetExtraitProfesseur(Base, p[2], true));
  ASSERT_TRUE(SetExtraitProfesseur(Base, p[0], true));
  const Numeros extraits = ProfesseursAImprimer(genre, ColonneTriNomProfesseurs, ChoixExtraction);
  ASSERT_EQ(extraits.size(), 2u);
  // Equal names are accepted, so the check concerns the order alone. The teachers were marked as
  // p[2] then p[0], so a result in marking order is not taken for granted.
  EXPECT_LE(TAccesProfesseurs::GetNom(Base, extraits[0]), TAccesProfesseurs::GetNom(Base, extraits[1]));
  EXPECT_EQ(ProfesseursAImprimer(genre, ColonneTriNomProfesseurs, ChoixTous).size(), p.size());
  // Nothing has been selected in this list, so that choice gives no rows, although teachers are
  // extracted.
  EXPECT_TRUE(ProfesseursAImprimer(genre, ColonneTriNomProfesseurs, ChoixSelection).empty());
  const auto lignes = LignesImpressionProfesseurs(Base, nullptr, extraits);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[1].Numero, 2u);
  EXPECT_EQ(lignes[0].Textes[indexColonne(ColonnesImpressionProfesseurs, "ColProfNom")],
            TAccesProfesseurs::GetNom(Base, extraits[0]));
  // The "nothing to print" text is empty here because the school has both teachers and subjects.
  EXPECT_TRUE(TexteRienAImprimerProfesseurs(Base).empty());
  EXPECT_TRUE(TexteRienAImprimerMatieres(Base).empty());
}

// Checks the two content objects that the dialog works with: they must give the same rows as the
// functions tested above, with the sort taken from the column services.
TEST_F(ImpressionsListesEssai, LesContenusDesDeuxImpressions) {
  TGenreListeProfesseurs genre(Base, nullptr, DescriptionsColonnesProfesseurs);
  const Numeros& p = Ecole.Professeurs;
  SetExtraitTousGenre(Base, 0, false);
  for (std::uint32_t x : {p[3], p[1], p[0]}) ASSERT_TRUE(SetExtraitProfesseur(Base, x, true));
  TFauxServicesColonnes s;
  // The teachers' content finds its sort column in the services under this list, so the rows can
  // come out by name without the test passing the column itself.
  s.Tris[{ListeImpProfesseurs, 1}] = ColonneTriNomProfesseurs;
  // The three counts are handed in by the caller and given back unchanged by Comptes; they are not
  // worked out from the rows.
  TContenuImpressionProfesseurs profs(genre, s, nullptr, {0, 3, 4}, false);
  EXPECT_EQ(profs.Comptes(), (std::array<std::uint32_t, 3>{0, 3, 4}));
  const auto lignes = profs.Lignes(ChoixExtraction);
  ASSERT_EQ(lignes.size(), 3u);
  const std::size_t nom = indexColonne(ColonnesImpressionProfesseurs, "ColProfNom");
  EXPECT_LE(lignes[0].Textes[nom], lignes[1].Textes[nom]);
  EXPECT_LE(lignes[1].Textes[nom], lignes[2].Textes[nom]);
  EXPECT_EQ(lignes[2].Numero, 3u);

  ExtraireMatieres({Ecole.Matieres[1]});
  TContenuImpressionMatieres matieres(Base, Services);
  const auto lm = matieres.Lignes(ChoixExtraction);
  ASSERT_EQ(lm.size(), 1u);
  // Each row also carries the number of its subject, not just the texts to print.
  EXPECT_EQ(lm[0].Ressource, Ecole.Matieres[1]);
}

// The printable over a column-organisation list: the zone's columns in display order.
TEST(TableImpressionListe, LesColonnesDeLaZoneQueLImpressionImprime) {
  TFauxServicesColonnes s;
  TFausseListeParametrable l;
  // Of five columns two remain. The first is given position 2 and the second position 1, so
  // ColProfApp must come before ColProfNom: the order follows the position, not the place in this
  // list.
  l.ListeColonnes = {{"ColProfNom", 80, 2, true, true, nullptr},
                     {"ColProfApp", 50, 1, true, true, nullptr},
                     {"ColProfOcc", 40, 3, true, true, nullptr},     // not a printed column
                     {"ColProfSta", 60, 4, true, true, nullptr},     // outside the printed zone
                     {"ColProfPrenom", 70, 5, true, false, nullptr}};  // not shown
  l.Hors = {"ColProfSta"};
  TTableImpressionListe imp(ColonnesImpressionProfesseurs, s.CatalogueMemoire, modeImp, ListeImpProfesseurs);
  // Each entry of Definies holds an index into the table of printed columns and the width taken
  // from the list, here 50 for ColProfApp.
  imp.DefinirColonnes(l, false);
  ASSERT_EQ(imp.Definies.size(), 2u);
  EXPECT_EQ(ColonnesImpressionProfesseurs[imp.Definies[0].Index].Identifiant, std::string("ColProfApp"));
  EXPECT_EQ(imp.Definies[0].Largeur, 50);
  EXPECT_EQ(ColonnesImpressionProfesseurs[imp.Definies[1].Index].Identifiant, std::string("ColProfNom"));
}

TEST(TableImpressionListe, EnNoirEtBlancPasDeColonneDeCouleur) {
  TFauxServicesColonnes s;
  TFausseListeParametrable l;
  l.ListeColonnes = {{"ColMatiereCouleur", 20, 1, true, true, nullptr}, {"ColMatiereCode", 40, 2, true, true, nullptr}};
  TTableImpressionListe imp(ColonnesImpressionMatieres, s.CatalogueMemoire, modeImp, ListeImpMatieres);
  imp.DefinirColonnes(l, true);
  ASSERT_EQ(imp.Definies.size(), 1u);
  EXPECT_EQ(ColonnesImpressionMatieres[imp.Definies[0].Index].Identifiant, std::string("ColMatiereCode"));
  // Defining the columns again replaces the earlier ones: the size is 2 here, where adding to the
  // list would have given 3.
  imp.DefinirColonnes(l, false);
  EXPECT_EQ(imp.Definies.size(), 2u);
}

TEST(TableImpressionListe, CellulesDEnteteEtDeDonnees) {
  TFauxServicesColonnes s;
  // Only the headcount column gets a catalogue line, which is where its long and short captions
  // come from. The family caption is checked further down without such a line.
  s.Ajouter(modeImp, ListeImpMatieres, "ColMatiereEffectifParGroupe", vue, 1);  // "Long ColMatiereEffectifParGroupe"
  TFausseListeParametrable l;
  l.ListeColonnes = {{"ColMatiereCouleur", 24, 1, true, true, nullptr},
                     {"ColMatiereEffectifParGroupe", 40, 2, true, true, nullptr},
                     {"ColMatiereFamille", 40, 3, true, true, nullptr}};
  TTableImpressionListe imp(ColonnesImpressionMatieres, s.CatalogueMemoire, modeImp, ListeImpMatieres);
  imp.DefinirColonnes(l, false);
  TLigneImpression ligne;
  ligne.Numero = 1;
  ligne.Couleur = 0x123456;
  // Six texts, one for each column of the table of printed columns. The page shows just three of
  // them, so the second column drawn must find "12" at index 4 through its definition.
  ligne.Textes = {"", "CODE", "Libelle", "MATHS Ma", "12", "Sciences"};
  imp.Lignes = {ligne};
  ASSERT_TRUE(imp.AllerALigne(1));
  EXPECT_FALSE(imp.AllerALigne(2));
  // Rows are counted from 1. After the failed move to row 2, the printable is put back on row 1,
  // since the cells below are drawn from the current row.
  ASSERT_TRUE(imp.AllerALigne(1));

  TSurfaceEnregistreuse colour;
  imp.DessinerEntete(0, {0, 0, 24, 16}, colour);
  ASSERT_NE(colour.Premier("image"), nullptr);
  EXPECT_EQ(colour.Premier("image")->Texte, "PaletteDesCouleurs");
  // The side is 14, so the left edge is (24 - 14) / 2 = 5 and the right one 19; the top is (16 -
  // 14) / 2 = 1 and the bottom 15.
  EXPECT_EQ(colour.Premier("image")->R, (TRect{5, 1, 19, 15}));  // 14 = 0.875 x 16, centred
  TSurfaceEnregistreuse cellule;
  imp.DessinerCellule(0, {0, 16, 24, 32}, cellule);
  // A cell of the colour column is filled with the colour of the row, here the subject's own.
  EXPECT_EQ(cellule.Premier("fond")->Couleur, 0x123456u);

  // The long caption is 32 characters, 192 pixels: a cell of 200 less two "i" (12) is too narrow.
  TSurfaceEnregistreuse entete;
  // The usable width is 200 - 12 = 188, below the 192 of the long caption, so the short one is
  // drawn.
  imp.DessinerEntete(1, {0, 0, 200, 16}, entete);
  EXPECT_EQ(entete.Premier("fond")->Couleur, 0xC0C0C0u);
  EXPECT_EQ(entete.Premier("bordures")->Couleur, 0u);
  EXPECT_EQ(entete.Premier("texte")->Texte, "ColMatie");
  EXPECT_TRUE(entete.Premier("texte")->Gras);
  EXPECT_EQ(entete.Premier("texte")->Alignement, TAlignementImpression::Centre);
  TSurfaceEnregistreuse large;
  // Now 204 - 12 = 192, exactly the long caption's width: an exact fit counts as fitting.
  imp.DessinerEntete(1, {0, 0, 204, 16}, large);
  EXPECT_EQ(large.Premier("texte")->Texte, "Long ColMatiereEffectifParGroupe");
  TSurfaceEnregistreuse famille;
  imp.DessinerEntete(2, {0, 0, 200, 16}, famille);
  EXPECT_EQ(famille.Premier("texte")->Texte, TraduireOuCle("WinAffFamilleFamille"));
  // When the printable has a family title it replaces the translated default drawn just before.
  imp.TitreFamille = "Jeu Olive";
  TSurfaceEnregistreuse jeu;
  imp.DessinerEntete(2, {0, 0, 200, 16}, jeu);
  EXPECT_EQ(jeu.Premier("texte")->Texte, "Jeu Olive");

  TSurfaceEnregistreuse donnee;
  // Data cells differ from captions in each respect checked: white instead of grey, not bold, and
  // for this numeric column aligned right instead of centred.
  imp.DessinerCellule(1, {0, 16, 40, 32}, donnee);
  EXPECT_EQ(donnee.Premier("fond")->Couleur, 0xFFFFFFu);
  EXPECT_EQ(donnee.Premier("texte")->Texte, "12");
  EXPECT_EQ(donnee.Premier("texte")->Alignement, TAlignementImpression::Droite);
  EXPECT_FALSE(donnee.Premier("texte")->Gras);
}

// At five pixels a byte, "Latin" measures 25 and fits in 25. In 24, "Lati." would still be 25, so
// one more letter goes and "Lat." takes 20.
TEST(TableImpressionListe, UnTexteTropLongEstRaccourciAvecUnPoint) {
  const auto mesure = [](std::string_view t) { return static_cast<std::int32_t>(t.size()) * 5; };
  EXPECT_EQ(RaccourcirAvecPoint("Latin", 25, mesure), "Latin");
  EXPECT_EQ(RaccourcirAvecPoint("Latin", 24, mesure), "Lat.");
  // The text is five bytes, 25 pixels, for three characters. The last one takes two bytes and goes
  // as a whole, which leaves three bytes and the point, 20 pixels.
  EXPECT_EQ(RaccourcirAvecPoint("\xc3\xa9t\xc3\xa9", 20, mesure), "\xc3\xa9t.");  // a whole character cut
  EXPECT_EQ(RaccourcirAvecPoint("Latin", 5, mesure), ".");
  // The point alone needs 5, so in 4 nothing is drawn at all.
  EXPECT_EQ(RaccourcirAvecPoint("Latin", 4, mesure), "");
}

// ---- The dialog's steps

class TFauxRapport : public IRapportListe {
 public:
  void SetTitreListe(const std::string& t) override { Titre = t; }
  void LireOptions() override { Journal.push_back("lire"); }
  void EcrireOptions() override { Journal.push_back("ecrire"); }
  void DebuterTraitement() override { Journal.push_back("debut"); }
  void CalculerEspaceColonnes() override { Journal.push_back("espace"); }
  // Throws on zero rows, after storing the count, to play a report that has nothing to print. The
  // dialog must still end its processing when this happens.
  void SetNombreLignes(std::uint32_t n) override {
    Lignes = n;
    if (n == 0) throw std::runtime_error("rien a imprimer");
  }
  // The button is written in the journal, so a test sees which one was passed on. Reussi set to
  // false plays a cancelled print.
  bool Executer(std::int32_t bouton) override {
    Journal.push_back("executer " + std::to_string(bouton));
    return Reussi;
  }
  void TerminerTraitement() override { Journal.push_back("fin"); }
  std::string Titre;
  // Keeps the order of the calls, which the tests compare as a whole. The title and the number of
  // rows are stored apart and do not appear in it.
  std::vector<std::string> Journal;
  std::uint32_t Lignes = 0;
  bool Reussi = true;
};

class TFauxPanneau : public IImprimanteListe {
 public:
  void SetNombres(std::uint32_t a, std::uint32_t b, std::uint32_t c) override { Nombres = {a, b, c}; }
  std::int32_t ChoixDonnees() override { return Choix; }
  bool NoirEtBlanc() override { return NB; }
  ITransfertColonnes& Transfert() override { return T; }
  IListeParametrable& ListeParametrable() override { return L; }
  // The dialog registers itself here on display and must put null back on closing, since the panel
  // can outlive it.
  void SetGestionnaireColonnes(IGestionnaireColonnes* g) override { Gestionnaire = g; }
  std::array<std::uint32_t, 3> Nombres{};
  std::int32_t Choix = ChoixTous;
  bool NB = false;
  TFauxTransfert T;
  TFausseListeParametrable L;
  IGestionnaireColonnes* Gestionnaire = nullptr;
};

// Content with blank rows but the product's own tables and preparation functions, so the dialog
// tests cover the real rules on which columns are offered.
class TContenuEssai : public IContenuImpressionListe {
 public:
  explicit TContenuEssai(bool matieres, bool demiPension = false) : Matieres(matieres), DemiPension(demiPension) {}
  std::span<const TColonneImpression> ColonnesImpression() override {
    return Matieres ? std::span<const TColonneImpression>(ColonnesImpressionMatieres)
                    : std::span<const TColonneImpression>(ColonnesImpressionProfesseurs);
  }
  std::array<std::uint32_t, 3> Comptes() override { return {1, 2, 3}; }
  // Black and white matters for the subjects only, half board for the teachers only, so each
  // branch passes its own flag.
  void PreparerColonnes(ICatalogueColonnes& c, std::uint8_t mode, bool nb) override {
    if (Matieres)
      PreparerColonnesImpressionMatieres(c, mode, nb);
    else
      PreparerColonnesImpressionProfesseurs(c, mode, DemiPension);
  }
  std::vector<TLigneImpression> Lignes(std::int32_t choix) override {
    Choix = choix;
    return std::vector<TLigneImpression>(NombreLignes);
  }
  std::string TitreFamille() override { return "Jeu Olive"; }
  bool Matieres, DemiPension;
  std::size_t NombreLignes = 2;
  // Stays at -1 until rows are requested, then holds the data choice the dialog read from the
  // panel.
  std::int32_t Choix = -1;
};

// Lists the printed columns and then the available ones, by identifier. A name absent from the
// result is therefore offered in neither list.
std::vector<std::string> imprimees(const TFauxTransfert& t, const ICatalogueColonnes& c) {
  std::vector<std::string> r;
  for (const auto& e : t.Imprimees) r.push_back(c.Lire(e.Ligne).Identifiant);
  for (const auto& e : t.Disponibles) r.push_back(c.Lire(e.Ligne).Identifiant);
  return r;
}

TEST(DialogueImpressionListe, LaCouleurSuitLeNoirEtBlanc) {
  TFauxServicesColonnes s;
  // An identifier that matches no printed column. Its catalogue line must have its options cleared
  // and must not reach the panel.
  const std::uint32_t bidon = s.Ajouter(modeImp, ListeImpMatieres, "ColMatiereBidon", vue, 0);  // no column
  s.Ajouter(modeImp, ListeImpMatieres, "ColMatiereCouleur", vue, 1);
  s.Ajouter(modeImp, ListeImpMatieres, "ColMatiereLibelle", vue, 2);
  TContenuEssai contenu(true);
  TFauxRapport rapport;
  TFauxPanneau panneau;
  // Set before the dialog is displayed, so the colour column has to be left out from the first
  // filling of the lists.
  panneau.NB = true;
  TDialogueImpressionListe d(contenu, s, DialogueImpressionMatieres, modeImp);
  d.Afficher(rapport, panneau, nullptr);
  EXPECT_EQ(rapport.Titre, TraduireOuCle("FicImpStructureMatiereListeListe"));
  EXPECT_EQ(d.Imprimable()->TitreFamille, "Jeu Olive");
  EXPECT_EQ(panneau.Nombres, (std::array<std::uint32_t, 3>{1, 2, 3}));
  ASSERT_NE(panneau.Gestionnaire, nullptr);
  EXPECT_EQ(imprimees(panneau.T, s.CatalogueMemoire), (std::vector<std::string>{"ColMatiereLibelle"}));
  EXPECT_EQ(s.OptionsLigne(bidon), 0);
  panneau.NB = false;
  // Plays the change of the box in the panel: the dialog reads the new state and prepares its
  // lists again, which brings the colour column back in its place.
  d.NoirEtBlanc();
  EXPECT_EQ(imprimees(panneau.T, s.CatalogueMemoire),
            (std::vector<std::string>{"ColMatiereCouleur", "ColMatiereLibelle"}));
  // Black and white chosen after the colour column: it is still left out of the print.
  panneau.NB = true;
  // The box was changed without telling the dialog, so the colour column is still in its lists. It
  // is left out because printing reads the panel again when it defines the columns.
  EXPECT_TRUE(d.Imprimer(1));
  EXPECT_EQ(rapport.Lignes, 2u);
  EXPECT_EQ(contenu.Choix, ChoixTous);
  ASSERT_EQ(d.Imprimable()->Definies.size(), 1u);
  EXPECT_EQ(ColonnesImpressionMatieres[d.Imprimable()->Definies[0].Index].Identifiant, std::string("ColMatiereLibelle"));
  d.Fermer();
  EXPECT_EQ(panneau.Gestionnaire, nullptr);
  // The options are read on display and written on closing, not on printing. The execution falls
  // between the start and the end of the processing, after the column widths are worked out.
  EXPECT_EQ(rapport.Journal,
            (std::vector<std::string>{"lire", "debut", "espace", "executer 1", "fin", "ecrire"}));
}

// Two dialogs run in turn on the same catalogue, first without half board and then with it, to
// show that the withdrawal of the column is not final.
TEST(DialogueImpressionListe, SansDemiPensionLaColonneNEstJamaisOfferte) {
  TFauxServicesColonnes s;
  const std::uint32_t dp = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfDemiPension", vue, 1);
  s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfNom", vue, 2);
  TFauxRapport rapport;
  TFauxPanneau panneau;
  {
    TContenuEssai contenu(false, false);
    TDialogueImpressionListe d(contenu, s, DialogueImpressionProfesseurs, modeImp);
    d.Afficher(rapport, panneau, nullptr);
    EXPECT_EQ(imprimees(panneau.T, s.CatalogueMemoire), (std::vector<std::string>{"ColProfNom"}));
    EXPECT_EQ(s.OptionsLigne(dp), 0);
    // The first dialog is closed and destroyed before the second takes over the same report and
    // panel.
    d.Fermer();
  }
  TContenuEssai contenu(false, true);
  TDialogueImpressionListe d(contenu, s, DialogueImpressionProfesseurs, modeImp);
  d.Afficher(rapport, panneau, nullptr);
  // The line whose options the first dialog brought to 0 is offered again. It now comes after the
  // name although it was added first; the helper does not tell whether it is printed or merely
  // available.
  EXPECT_EQ(imprimees(panneau.T, s.CatalogueMemoire),
            (std::vector<std::string>{"ColProfNom", "ColProfDemiPension"}));
}

TEST(DialogueImpressionListe, SansLigneLErreurDuRapportEtLaFinDuTraitement) {
  TFauxServicesColonnes s;
  s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfNom", vue, 1);
  TContenuEssai contenu(false);
  contenu.NombreLignes = 0;
  TFauxRapport rapport;
  TFauxPanneau panneau;
  TDialogueImpressionListe d(contenu, s, DialogueImpressionProfesseurs, modeImp);
  d.Afficher(rapport, panneau, nullptr);
  EXPECT_THROW((void)d.Imprimer(2), std::runtime_error);
  // The exception reaches the caller, yet the processing was ended on the way out, and the
  // printable is left without rows.
  EXPECT_EQ(rapport.Journal.back(), "fin");
  EXPECT_TRUE(d.Imprimable()->Lignes.empty());
  // The same dialog is used again after the exception. One row is enough to pass the report's
  // check and reach the execution, whose false is returned as it is.
  contenu.NombreLignes = 1;
  rapport.Reussi = false;  // cancelled: the dialog stays open
  EXPECT_FALSE(d.Imprimer(2));
  EXPECT_EQ(rapport.Journal.back(), "fin");
}

}  // namespace
}  // namespace brevanor::test
