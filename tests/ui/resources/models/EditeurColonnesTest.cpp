// The list column editor's model over a column catalogue in memory and a recording calling
// list: the columns that cannot leave, the sort columns that move to their kind's default,
// the orders and widths written, and cancelling that puts every row and the list back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "platform/Flux.h"
#include "ui/resources/models/ColonnesBidonsEssai.h"
#include "ui/resources/models/EditeurColonnes.h"
#include "ui/resources/models/LibellesColonnes.h"

namespace brevanor::test {
namespace {

// A list control: its columns in display order, each shown or not, with its width.
class TListeEnregistree : public IListeColonnesEditees {
 public:
  // The column's index in the vector is its display position; Nom is the key that the calls look
  // it up by.
  struct TColonne {
    std::string Nom;
    bool Affichee = true;
    int Largeur = 0;
  };
  std::vector<TColonne> Colonnes;
  // Last column set for each sort level. Tests compare the whole map, so a write to an unexpected
  // level shows up too.
  std::map<int, std::string> Tris;
  int Suspensions = 0;

  // Counts only the calls that suspend: Suspendre(false) adds 0, so a suspend and resume pair
  // counts as one.
  void Suspendre(bool s) override { Suspensions += s ? 1 : 0; }
  // The pointer goes straight into Colonnes, so it must not be kept across SetPositionColonne,
  // which erases and inserts. An unknown identifier gives nullptr, and the setters then do
  // nothing.
  TColonne* Trouver(const std::string& id) {
    auto i = std::find_if(Colonnes.begin(), Colonnes.end(), [&](const TColonne& c) { return c.Nom == id; });
    return i == Colonnes.end() ? nullptr : &*i;
  }
  void AfficherColonne(const std::string& id, bool a) override {
    if (TColonne* c = Trouver(id)) c->Affichee = a;
  }
  int PositionColonne(const std::string& id) override {
    TColonne* c = Trouver(id);
    return c == nullptr ? -1 : static_cast<int>(c - Colonnes.data());
  }
  // The column is copied before the erase, and p is its index in the finished order. With Civ,
  // Nom, Prenom, Occ, moving Occ to 2 erases index 3 and inserts at 2, giving Civ, Nom, Occ,
  // Prenom. An unknown column or a p outside 0 to size - 1 leaves the order alone.
  void SetPositionColonne(const std::string& id, int p) override {
    const int ancienne = PositionColonne(id);
    if (ancienne < 0 || p < 0 || p >= static_cast<int>(Colonnes.size())) return;
    TColonne c = Colonnes[static_cast<std::size_t>(ancienne)];
    Colonnes.erase(Colonnes.begin() + ancienne);
    Colonnes.insert(Colonnes.begin() + p, c);
  }
  void SetLargeurColonne(const std::string& id, int l) override {
    if (TColonne* c = Trouver(id)) c->Largeur = l;
  }
  void SetColonneTri(int niveau, const std::string& id) override { Tris[niveau] = id; }
  // One string per column in display order, such as "ColProfCiv/30", or "ColProfAbreviation-/30"
  // when hidden. Comparing two results therefore checks order, visibility and width at once.
  std::vector<std::string> Noms() const {
    std::vector<std::string> n;
    for (const TColonne& c : Colonnes) n.push_back(c.Nom + (c.Affichee ? "" : "-") + "/" + std::to_string(c.Largeur));
    return n;
  }
};

// The catalogue is a real one held in memory; sorts are kept in a map and refreshes are only
// counted, so a test can read back what the editor did outside the calling list.
class TContexteEditeurEssai : public IContexteEditeurColonnes {
 public:
  TCatalogueListes Memoire;
  std::map<std::pair<int, int>, std::string> Tris;
  // Entree is the index, among a row's ten widths, of the one that the calling list receives.
  int Entree = 2, GroupesRafraichis = 0, AffichagesRafraichis = 0;
  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageCourant() override { return 4; }
  bool VueListe(std::uint8_t) override { return true; }
  // Reading through operator[] inserts an empty string for a pair not set before, so a list with
  // no sort column gives "".
  std::string ColonneTri(std::uint8_t liste, int niveau) override { return Tris[{liste, niveau}]; }
  void SetColonneTri(std::uint8_t liste, int niveau, const std::string& id) override { Tris[{liste, niveau}] = id; }
  // Each entry gets its own value, 50 for index 0 up to 59 for index 9, so a width taken from the
  // wrong entry is noticed. ColProfCiv stands for a column with no default: false is returned and
  // l is left as it was.
  bool LargeursParDefaut(std::uint8_t, const std::string& id, std::array<std::int32_t, 10>& l) override {
    if (id == "ColProfCiv") return false;
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = 50 + static_cast<std::int32_t>(i);
    return true;
  }
  int EntreeLargeurCourante() override { return Entree; }
  void RafraichirGroupesDeTravail() override { ++GroupesRafraichis; }
  void RafraichirAffichageCourant() override { ++AffichagesRafraichis; }
};

constexpr std::uint8_t modeEssai = 4;

class EditeurColonnesModele : public ::testing::Test {
 protected:
  // The teachers' list 4: civility, name, first name, occupation shown; abbreviation and
  // information available; a column not offered; a row of another list and another mode.
  void SetUp() override {
    // Options holds two bits: 1 for offered, 2 for shown. So 3 is offered and shown, 1 is offered
    // but hidden, and 2 is not offered even though its shown bit is set.
    Ajouter(modeEssai, listes::Professeurs, "ColProfCiv", 3, 0);
    Ajouter(modeEssai, listes::Professeurs, "ColProfNom", 3, 1);
    Ajouter(modeEssai, listes::Professeurs, "ColProfPrenom", 3, 2);
    Ajouter(modeEssai, listes::Professeurs, "ColProfOcc", 3, 3);
    Ajouter(modeEssai, listes::Professeurs, "ColProfAbreviation", 1, 4);
    Ajouter(modeEssai, listes::Professeurs, "ColInfosProf", 1, 5);
    Ajouter(modeEssai, listes::Professeurs, "ColProfHSA", 2, 6);
    Ajouter(modeEssai, listes::Salles, "ColSalleNom", 3, 1);
    // Same list and identifier as a row above, different mode: a lookup or an update that ignored
    // the mode would hit the wrong row.
    Ajouter(8, listes::Professeurs, "ColProfNom", 3, 1);
    // The control starts in step with the catalogue: same order, same width of 30, the two
    // available columns hidden. ColProfHSA is left out, so looking it up here gives nullptr.
    for (const char* n : {"ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfOcc", "ColProfAbreviation", "ColInfosProf"})
      liste.Colonnes.push_back({n, std::string(n) != "ColProfAbreviation" && std::string(n) != "ColInfosProf", 30});
  }
  void Ajouter(std::uint8_t m, std::uint8_t l, const char* id, std::uint8_t options, std::int32_t rang) {
    TLigneCatalogueColonne r;
    r.Genre = m;
    r.NumeroListe = l;
    r.Identifiant = id;
    r.Options = options;
    r.NumeroColonne = rang;
    r.TitreCourt = r.TitreLong = id;
    r.Largeurs.fill(30);
    // ASSERT_TRUE needs a function returning void, and it leaves only this helper, not the SetUp
    // that called it.
    ASSERT_TRUE(contexte.Memoire.Ajouter(r));
  }
  // Finds a row by mode, list and identifier, the three fields that tell rows apart here. The
  // check is an EXPECT because the function returns a value; a failed lookup is reported with its
  // identifier and the test goes on.
  std::uint32_t Ligne(const char* id, std::uint8_t m = modeEssai, std::uint8_t l = listes::Professeurs) {
    TLigneCatalogueColonne cle;
    cle.Genre = m;
    cle.NumeroListe = l;
    cle.Identifiant = id;
    std::uint32_t n = 0;
    EXPECT_EQ(contexte.Memoire.Chercher(cle, n), TStatutCatalogue::Exact) << id;
    return n;
  }
  std::vector<std::string> Ids(const std::vector<std::uint32_t>& lignes) {
    std::vector<std::string> ids;
    for (std::uint32_t n : lignes) ids.push_back(contexte.Memoire.Lire(n).Identifiant);
    return ids;
  }
  // Every row of the catalogue, to compare states.
  std::vector<TLigneCatalogueColonne> Etat() {
    std::vector<TLigneCatalogueColonne> e;
    // Row numbers start at 1, so the last row is Nombre() itself.
    for (std::uint32_t n = 1; n <= contexte.Memoire.Nombre(); ++n) e.push_back(contexte.Memoire.Lire(n));
    return e;
  }
  // The fixture owns both, so they outlive a model declared in a test body, whose destructor may
  // still write to them.
  TContexteEditeurEssai contexte;
  TListeEnregistree liste;
};

using V = std::vector<std::string>;

TEST_F(EditeurColonnesModele, RemplitLesDeuxListesDansLOrdreDesColonnesSansLesNonOfferts) {
  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  // A shuffled order in the catalogue is read back in column order.
  TLigneCatalogueColonne occ = contexte.Memoire.Lire(Ligne("ColProfOcc"));
  // The model already exists when this rank is written, so the expected order shows that Montrer
  // reads the catalogue at that moment. Rank -1 comes before ColProfCiv's 0.
  occ.NumeroColonne = -1;
  contexte.Memoire.Ecrire(Ligne("ColProfOcc"), occ);
  m.Montrer();
  EXPECT_EQ(Ids(m.Affichees), (V{"ColProfOcc", "ColProfCiv", "ColProfNom", "ColProfPrenom"}));
  EXPECT_EQ(Ids(m.Disponibles), (V{"ColProfAbreviation", "ColInfosProf"}));
  EXPECT_FALSE(m.AnnulerActif);
  // Fermer keeps the state; a shown model destroyed without it restores what it had saved.
  m.Fermer();
}

// The program's catalogue, filled and captioned, read over stored preferences that show every
// placeholder: in every work-group type, the editor of each list offers the list's columns but
// never the placeholder that marks where its rows begin.
TEST(EditeurColonnesCatalogue, AucuneListeNeProposeSaColonneVide) {
  essai::TServicesColonnesNeutres services;
  // Older preferences: every placeholder row stored offered and shown.
  platform::TFluxMemoire stockees;
  {
    TContexteCatalogue ancien;
    TraduireColonnes(ancien, services);
    essai::MontrerColonnesBidons(ancien);
    ASSERT_TRUE(EcrireCatalogueColonnes(ancien, &stockees));
    // Writing left the position at the end of the stream; reading has to start from its beginning.
    stockees.FixerPosition(0);
  }
  TContexteCatalogue catalogue;
  TraduireColonnes(catalogue, services);
  // The catalogue is filled and captioned first, then the stored preferences are read over it, so
  // the shown placeholders of the old one are what this read has to cope with.
  ASSERT_TRUE(LireCatalogueColonnes(catalogue, &stockees));
  // Only the catalogue is replaced; sorts, widths and counters come from the base, whose own
  // Memoire stays empty.
  struct TContexteProgramme : TContexteEditeurEssai {
    ICatalogueColonnes* Programme = nullptr;
    ICatalogueColonnes& Catalogue() override { return *Programme; }
  } contexte;
  // A plain pointer that owns nothing. It holds because catalogue is declared before contexte and
  // so is destroyed after it.
  contexte.Programme = catalogue.Catalogue.get();
  for (const essai::TColonneBidonEssai& c : essai::ColonnesBidonsEssai) {
    EXPECT_TRUE(EstColonneBidon(c.Liste, c.Bidon)) << c.Bidon;
    EXPECT_TRUE(EstColonneBidon(static_cast<std::uint8_t>(c.Liste + 1), c.Bidon)) << c.Bidon << " on paper";
    EXPECT_FALSE(EstColonneBidon(c.Liste, c.Offerte)) << c.Offerte;
    for (std::uint8_t type = 1; type <= NombreTypesGroupeTravail; ++type) {
      // With no calling list, the editor works on the catalogue alone, and Remplir fills its two
      // sides without showing it.
      TModeleEditeurColonnes m(contexte, nullptr, c.Liste, type);
      m.Remplir();
      V listees;
      // Both sides are joined before counting: 0 means the placeholder is on neither side, 1 means
      // the offered column is on exactly one side, once.
      for (const auto* cote : {&m.Affichees, &m.Disponibles})
        for (std::uint32_t n : *cote) listees.push_back(catalogue.Catalogue->Lire(n).Identifiant);
      EXPECT_EQ(std::count(listees.begin(), listees.end(), c.Bidon), 0) << c.Bidon << " in type " << int(type);
      EXPECT_EQ(std::count(listees.begin(), listees.end(), c.Offerte), 1) << c.Offerte << " in type " << int(type);
      m.Fermer();
    }
  }
}

TEST_F(EditeurColonnesModele, LeNomNePeutQuitterLesColonnesAfficheesEtLePrenomSeulementEnModes8Et9) {
  struct Cas {
    const char* Id;
    std::uint8_t Mode;
    bool Obligatoire;
  };
  // The first name is tried at 8, 9 and at 10 just past them, which pins both ends of the
  // exception; the surname stays compulsory even in mode 8.
  for (const Cas& c : {Cas{"ColProfNom", 4, true}, Cas{"ColProfNom", 8, true}, Cas{"ColProfPrenom", 4, true},
                       Cas{"ColProfPrenom", 8, false}, Cas{"ColProfPrenom", 9, false}, Cas{"ColProfPrenom", 10, true},
                       Cas{"ColProfCiv", 4, false}, Cas{"ColEleveNaissance", 4, true}, Cas{"ColResponsablePrenom", 1, true},
                       Cas{"ColSalleSite", 4, false}})
    EXPECT_EQ(ColonneObligatoire(c.Id, c.Mode), c.Obligatoire) << c.Id << " " << int(c.Mode);

  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  m.Montrer();
  // Taken after Montrer, so the comparison below covers the requests alone.
  const auto avant = Etat();
  EXPECT_FALSE(m.DemanderPassage(Ligne("ColProfNom")));
  EXPECT_FALSE(m.DemanderPassage(Ligne("ColProfPrenom")));
  EXPECT_TRUE(m.DemanderPassage(Ligne("ColProfCiv")));
  EXPECT_EQ(Etat(), avant);  // a request writes nothing
  EXPECT_TRUE(liste.Tris.empty());
  m.Fermer();
}

TEST_F(EditeurColonnesModele, RetirerLaColonneDeTriDesProfesseursTrieSurLeNom) {
  // The sort sits on the column about to leave, the case in which the request must choose another.
  contexte.Tris[{listes::Professeurs, 1}] = "ColProfOcc";
  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  m.Montrer();
  EXPECT_TRUE(m.DemanderPassage(Ligne("ColProfOcc")));
  // The key is built with make_pair in parentheses because the preprocessor would split the
  // macro's arguments at a comma inside bare braces. The int cast matches the map's key type.
  EXPECT_EQ(contexte.Tris[std::make_pair(int(listes::Professeurs), 1)], "ColProfNom");
  EXPECT_EQ(liste.Tris, (std::map<int, std::string>{{1, "ColProfNom"}}));
  // Another column leaves the sort as it is.
  contexte.Tris[{listes::Professeurs, 1}] = "ColProfPrenom";
  // Emptied so that the last check sees only what the second request writes.
  liste.Tris.clear();
  EXPECT_TRUE(m.DemanderPassage(Ligne("ColProfCiv")));
  EXPECT_EQ(contexte.Tris[std::make_pair(int(listes::Professeurs), 1)], "ColProfPrenom");
  EXPECT_TRUE(liste.Tris.empty());
  m.Fermer();
}

TEST(EditeurColonnesTri, LesColonnesRemplacantesDesGenresADeuxNiveaux) {
  // Autre is the column that the replacement must avoid: no row expects a non-empty Autre back.
  // For Cours at level 1, "" gives ColCoursProf, but ColCoursProf gives ColCoursMatiere. Salles
  // and ServicesClasse expect an empty result, meaning no replacement.
  struct Cas {
    std::uint8_t Liste;
    int Niveau;
    const char* Autre;
    const char* Attendue;
  };
  for (const Cas& c : {Cas{listes::Cours, 1, "", "ColCoursProf"}, Cas{listes::Cours, 1, "ColCoursProf", "ColCoursMatiere"},
                       Cas{listes::Cours, 2, "ColCoursProf", "ColCoursMatiere"}, Cas{listes::Cours, 2, "ColCoursEtat", "ColCoursProf"},
                       Cas{listes::Eleves, 1, "ColElevePrenom", "ColEleveNom"}, Cas{listes::Eleves, 2, "ColEleveNom", "ColElevePrenom"},
                       Cas{listes::Eleves, 2, "ColEleveClasse", "ColEleveNom"},
                       Cas{listes::Responsables, 1, "ColResponsableNom", "ColResponsablePrenom"},
                       Cas{listes::Responsables, 1, "", "ColResponsableNom"},
                       Cas{listes::Responsables, 2, "ColResponsablePrenom", "ColResponsableNom"},
                       Cas{listes::Responsables, 2, "", "ColResponsablePrenom"}, Cas{listes::MEF, 1, "", "ColLibelleMEF"},
                       Cas{listes::Salles, 2, "", ""}, Cas{listes::ServicesClasse, 1, "", ""}})
    EXPECT_EQ(ColonneTriRemplacante(c.Liste, c.Niveau, c.Autre), c.Attendue) << int(c.Liste) << " " << c.Niveau;
  // Keys are compared to the letter case: the teachers' have a small c after Fic, the others a
  // capital one. A list without a title, here 18, gives an empty key.
  EXPECT_EQ(CleTitreEditeurColonnes(listes::Professeurs, true), "FiccolonListeDesProfs");
  EXPECT_EQ(CleTitreEditeurColonnes(listes::Professeurs, false), "FiccolonListeDesProfsCaracteristiques");
  EXPECT_EQ(CleTitreEditeurColonnes(listes::Classes, true), "FicColonListeDesClassesStat");
  EXPECT_EQ(CleTitreEditeurColonnes(listes::Responsables, false), "FicColonListeDesResponsables");
  EXPECT_EQ(CleTitreEditeurColonnes(18, false), "");
}

TEST(EditeurColonnesHauteur, LaHauteurDuTransfertSuitLeNombreDeColonnesDe10A19) {
  // Both ends of the range are checked with their neighbours: 10 columns give 190 + 22 + 2 + 20 =
  // 234 and 19 give 361 + 44 = 405, while 9 and 25 fall back to the given 170.
  EXPECT_EQ(HauteurTransfertColonnes(9, 170, 19, 22, 1), 170);
  EXPECT_EQ(HauteurTransfertColonnes(10, 170, 19, 22, 1), 10 * 19 + 22 + 2 + 20);
  EXPECT_EQ(HauteurTransfertColonnes(19, 170, 19, 22, 1), 19 * 19 + 22 + 2 + 20);
  EXPECT_EQ(HauteurTransfertColonnes(25, 170, 19, 22, 1), 170);
}

TEST_F(EditeurColonnesModele, UnTransfertEcritLesBitsEtMontreOuCacheLesColonnesDeLaListe) {
  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  m.Montrer();
  // The first argument is the available side after the transfer, the second the shown side, each
  // in full. Only two columns change side: ColProfCiv goes from 3 to 1 and ColProfAbreviation from
  // 1 to 3; the offered bit stays.
  m.AppliquerTransfert({Ligne("ColProfCiv"), Ligne("ColInfosProf")},
                       {Ligne("ColProfNom"), Ligne("ColProfPrenom"), Ligne("ColProfOcc"), Ligne("ColProfAbreviation")});
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfCiv")).Options, 1);
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfAbreviation")).Options, 3);
  EXPECT_FALSE(liste.Trouver("ColProfCiv")->Affichee);
  EXPECT_TRUE(liste.Trouver("ColProfAbreviation")->Affichee);
  EXPECT_EQ(Ids(m.Disponibles), (V{"ColProfCiv", "ColInfosProf"}));
  EXPECT_TRUE(m.AnnulerActif);
  // Two columns changed, but the list was suspended once and the groups refreshed once: the work
  // is done per transfer, not per column.
  EXPECT_EQ(liste.Suspensions, 1);
  EXPECT_EQ(contexte.GroupesRafraichis, 1);
  m.Fermer();
}

TEST_F(EditeurColonnesModele, MonterUneColonneDonneACelleCiLaPlaceDeSaVoisineEtRenumeroteLesOrdres) {
  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  m.Montrer();
  // The second row gives the target place. ColProfOcc takes rank 2 from ColProfPrenom, which moves
  // to 3, and the calling list follows.
  m.Deplacer(Ligne("ColProfOcc"), Ligne("ColProfPrenom"));
  EXPECT_EQ(liste.PositionColonne("ColProfOcc"), 2);
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfOcc")).NumeroColonne, 2);
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfPrenom")).NumeroColonne, 3);
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfHSA")).NumeroColonne, 6);  // not offered: kept
  EXPECT_EQ(Ids(m.Affichees), (V{"ColProfCiv", "ColProfNom", "ColProfOcc", "ColProfPrenom"}));
  m.Fermer();
}

TEST_F(EditeurColonnesModele, LesLargeursParDefautRevenantDansLeCatalogueEtLaListe) {
  TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai);
  m.Montrer();
  m.RetablirLargeurs();
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfNom")).Largeurs[9], 59);
  EXPECT_EQ(liste.Trouver("ColProfNom")->Largeur, 52);  // entry 2 of the current step
  EXPECT_EQ(liste.Trouver("ColProfCiv")->Largeur, 30);  // no default: kept
  // The reset is limited to the edited list: this row of the same mode keeps its 30.
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColSalleNom", modeEssai, listes::Salles)).Largeurs[9], 30);
  EXPECT_EQ(contexte.AffichagesRafraichis, 1);
  m.Fermer();
}

TEST_F(EditeurColonnesModele, AnnulerRestaureChaqueBitOrdreEtLargeurEtLaListeAppelante) {
  // Both states are saved before the model exists, so they hold nothing that it wrote.
  const auto avant = Etat();
  const auto listeAvant = liste.Noms();
  int notifications = 0;
  {
    // The inner block sets the moment of cancelling: the model is destroyed at its closing brace,
    // and the checks after it read the restored state.
    TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai, [&] { ++notifications; });
    m.Montrer();
    m.AppliquerTransfert({Ligne("ColProfCiv"), Ligne("ColProfOcc")},
                         {Ligne("ColProfNom"), Ligne("ColProfPrenom"), Ligne("ColInfosProf"), Ligne("ColProfAbreviation")});
    m.Deplacer(Ligne("ColProfPrenom"), Ligne("ColProfNom"));
    m.Deplacer(Ligne("ColInfosProf"), Ligne("ColProfAbreviation"));
    m.RetablirLargeurs();
    // Without these two checks, edits that did nothing would make the restore look right.
    ASSERT_NE(Etat(), avant);
    ASSERT_NE(liste.Noms(), listeAvant);
    // "Annuler" only closes: the restore flag stays set until the window goes.
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(liste.Noms(), listeAvant);
  // The callback runs once for the whole restore, however many edits are undone.
  EXPECT_EQ(notifications, 1);
}

TEST_F(EditeurColonnesModele, FermerGardeLesChangements) {
  int notifications = 0;
  {
    TModeleEditeurColonnes m(contexte, &liste, listes::Professeurs, modeEssai, [&] { ++notifications; });
    m.Montrer();
    m.AppliquerTransfert({Ligne("ColProfCiv")}, {Ligne("ColProfNom")});
    m.Fermer();
  }
  // Read after the model is gone, so this shows that Fermer cleared the restore; the callback,
  // tied to restoring, has not run.
  EXPECT_EQ(contexte.Memoire.Lire(Ligne("ColProfCiv")).Options, 1);
  EXPECT_FALSE(liste.Trouver("ColProfCiv")->Affichee);
  EXPECT_EQ(notifications, 0);
}

}  // namespace
}  // namespace brevanor::test
