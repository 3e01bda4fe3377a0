// What the meeting prints read of the meetings and their windows, over a school built by the
// orders: the current session's meetings, people and rows as the windows hold them, a print's
// own wish table, the grid cells' texts, and the display's meeting list printed to a PDF file
// read back with pdftotext.
#include <gtest/gtest.h>

#include <QTest>

#include "kernel/Traduire.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/ImpressionsFenetresRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/ElevesRecherche.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Creates a session and its meetings in a small school, then compares what TRencontresImpFenetres
// answers with the base, the shared meetings context and a selection that the test controls. The
// context's rows must be filled before the list is read or printed, since the prints take the rows
// and their order from there. This struct plays the windows' selection: a test writes the two
// vectors, and a genre other than students or teachers gets an empty list. The last test follows
// the same data through the print dialogue into a PDF.
struct TServicesSelection : IServicesRencontres {
  std::vector<std::uint32_t> Eleves, Professeurs;
  std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t genre) override {
    return genre == GenreElevesRencontre ? Eleves : genre == GenreProfesseursRencontre ? Professeurs
                                                                                      : std::vector<std::uint32_t>{};
  }
};

class ImpressionsFenetresRencontres : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.ElevesParClasse = 2;
    Preparer("brevanor-impressions-rencontres", d, 2);
    Fichier = Dossier / "rencontres.pdf";
    ASSERT_NE(CalculateurRencontres(Base), nullptr);
    const TGrilleSemaine g = GrilleDeBase(Base);
    double lundi = std::floor(g.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(lundi) != 2) lundi += 1;
    TResultatParCode* r = nullptr;
    // Times are minutes from midnight, so the session starts at 1020, that is 17h00.
    ASSERT_TRUE(CreerSessionRencontre(Base, "Décembre", lundi, 1020, 120, 5, TSessionRencontre::PeriodeParDefaut(Base),
                                      &r, 0, &S));
    delete r;
    // Makes S the current session, which SessionCourante is expected to return later.
    ChoisirSessionRencontre(Base, S);
  }
  void TearDown() override {
    // This needs Base for its number, so it runs before the parent's TearDown.
    InstallerOrdonnanceurRencontres(Application, Base->GetNumero(), nullptr);
    essai::EssaiDialoguesListes::TearDown();
  }
  // A meeting with both guardians, placed at the minute when given.
  std::uint32_t Rencontre(std::uint32_t eleve, std::uint32_t professeur, std::int64_t place = -1) {
    TServicesRencontresVide services;
    TEditionRencontres e(Base, &services);
    std::vector<std::uint32_t> creees;
    EXPECT_TRUE(e.CreerRencontres({eleve}, {professeur}, GenreProfesseursRencontre, 3, creees));
    const std::uint32_t n = creees.empty() ? 0 : creees[0];
    TResultatParCode* r = nullptr;
    if (place >= 0) {
      // Placing takes two orders, one for the minute and one for the state.
      EXPECT_TRUE(ModifierRencontreNumero(Base, n, "Place", place, &r, 0));
      EXPECT_TRUE(ModifierRencontreNumero(Base, n, "Etat", EtatRencontrePlacee, &r, 0));
    }
    delete r;
    return n;
  }
  // Adds nothing to the interface, whose own default answers are enough for creating meetings. It
  // can be used in Rencontre above because member function bodies see the whole class.
  struct TServicesRencontresVide : IServicesRencontres {};
  std::uint32_t S = 0;
  TServicesSelection Selection;
  // Both lambdas are evaluated when called. Members are initialised before SetUp runs, so a value
  // of Base copied here would predate Preparer, and changes a test makes to Selection are seen at
  // the next call.
  TRencontresImpFenetres Fenetres{[this] { return static_cast<TNetBase*>(Base); }, [this] { return &Selection; }};
};

TEST_F(ImpressionsFenetresRencontres, TheWindowsStateIsWhatThePrintsRead) {
  const std::uint32_t e0 = Ecole.Eleves[0], e1 = Ecole.Eleves[1];
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  const std::uint32_t placee = Rencontre(e0, p1, 1050), nonPlacee = Rencontre(e1, p0);
  TContexteRencontres& c = ContexteRencontres(Base);
  c.LignesRencontres.Remplir(Base, S, {});
  // Sorting by start puts 1050 before the 1440 of the unplaced meeting, which fixes the order
  // checked below.
  c.LignesRencontres.Trier(Base, "ColDebutRencontre", GenreRencontres);

  EXPECT_EQ(Fenetres.SessionCourante(), S);
  EXPECT_EQ(Fenetres.Session(S)->Libelle, "Décembre");
  EXPECT_EQ(Fenetres.Session(S)->Debut, 1020);
  // An unknown session number gives an empty optional.
  EXPECT_FALSE(Fenetres.Session(S + 99).has_value());
  // The list display's rows in its order: the unplaced meeting last, at 1440.
  const std::vector<TVoeuRencontreImp> lignes = Fenetres.LignesListeRencontres();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].Rencontre.Numero, placee);
  EXPECT_EQ(lignes[0].Rencontre.Place, 1050);
  EXPECT_EQ(lignes[1].Rencontre.Numero, nonPlacee);
  EXPECT_EQ(lignes[1].Rencontre.Place, 1440);
  EXPECT_EQ(lignes[0].NomEleve, NomPrenomEleve(Base, e0));
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e0, &re), 0u);
  EXPECT_EQ(lignes[0].Rencontre.Responsables, (std::vector<std::uint32_t>{re.Responsable1, re.Responsable2}));
  // The sort columns: the lists' first ones, then what the user chose.
  EXPECT_EQ(Fenetres.ColonneTri(GenreProfesseursRencontre), "ColNomEleve");
  EXPECT_EQ(Fenetres.ColonneTri(GenreResponsablesRencontre), "ColResponsable");
  c.ColonneTriEleves = "ColVoeuEleve";
  EXPECT_EQ(Fenetres.ColonneTri(GenreElevesRencontre), "ColVoeuEleve");
  // The people: the selected ones, the session's teachers in name order, the class filter.
  Selection.Professeurs = {p1};
  EXPECT_EQ(Fenetres.Professeurs(1, 0), std::vector<std::uint32_t>{p1});
  std::vector<std::uint32_t> attendus{p0, p1};
  // The expected order is computed from the teachers' table, so the test does not depend on the
  // order in which the school created them.
  std::ranges::sort(attendus, [&](std::uint32_t a, std::uint32_t b) {
    return PositionDansOrdre(TAccesProfesseurs::Table(Base), a) < PositionDansOrdre(TAccesProfesseurs::Table(Base), b);
  });
  // Selection still holds only p1, so getting both teachers shows that mode 4 does not follow the
  // selection.
  EXPECT_EQ(Fenetres.Professeurs(4, 0), attendus);
  // This filter stays in the shared context for the calls that follow, until it is changed and
  // then set back to 0 below.
  c.ClasseRencontreCourante = TRelationRessourceEleve::ClasseDEleve(Base, e0);
  EXPECT_EQ(Fenetres.ClasseChoisie(), c.ClasseRencontreCourante);
  // The student list the meetings display shows, its selected rows from 1.
  TListeRessourcesRencontreImp::RemplirElevesSession(Fenetres, S, 0);
  ASSERT_EQ(Fenetres.ListeEleves().Lignes.size(), 2u);
  Selection.Eleves = {e1};
  // The order of the two rows is not assumed: if e1 is not in the first one, its rank must be 2.
  const std::int32_t rang = Fenetres.ListeEleves().Lignes[0].Eleve == e1 ? 1 : 2;
  EXPECT_EQ(Fenetres.LignesElevesSelectionnees(), std::vector<std::int32_t>{rang});
  // A print's own wish table: the required meetings of the class filter only.
  TResultatParCode* r = nullptr;
  const std::vector<TRencontreImp> toutes = Fenetres.RencontresProfesseur(S, p1);
  ASSERT_EQ(toutes.size(), 1u);
  EXPECT_EQ(Fenetres.TableVoeux(toutes, "ColNomEleve").size(), 1u);
  // The filter now names a class other than e0's, so the table is empty although toutes still
  // holds the meeting.
  c.ClasseRencontreCourante = TRelationRessourceEleve::ClasseDEleve(Base, e1) + 1000;
  EXPECT_TRUE(Fenetres.TableVoeux(toutes, "ColNomEleve").empty());
  // The filter is cleared first, so that the empty table below can only come from the meeting no
  // longer being required.
  c.ClasseRencontreCourante = 0;
  ASSERT_TRUE(ModifierRencontreNumero(Base, placee, "EstIndispensable", 0, &r, 0));
  delete r;
  EXPECT_FALSE(Fenetres.RencontresEleve(S, e0)[0].EstIndispensable);
  // The meetings are read again because toutes was filled before the order changed the flag.
  EXPECT_TRUE(Fenetres.TableVoeux(Fenetres.RencontresProfesseur(S, p1), "ColNomEleve").empty());
  // The grid cells' texts by position.
  EXPECT_EQ(Fenetres.TexteContenuRencontre(placee, 0).rfind(NomPrenomEleve(Base, e0) + " (", 0), 0u);
  EXPECT_NE(Fenetres.TexteContenuRencontre(placee, 1).find(", "), std::string::npos);
  EXPECT_EQ(Fenetres.TexteContenuRencontre(placee, 4), TAccesProfesseurs::GetNomFormate(Base, p1, 2));
  EXPECT_TRUE(Fenetres.TexteContenuRencontre(placee, 5).empty());
  // A number that belongs to no meeting gives an empty text.
  EXPECT_TRUE(Fenetres.TexteContenuRencontre(999999, 0).empty());
}

TEST_F(ImpressionsFenetresRencontres, TheDisplaysMeetingListIsPrintedFromItsRows) {
  const std::uint32_t e0 = Ecole.Eleves[0];
  (void)Rencontre(e0, Ecole.Professeurs[0], 1050);
  TContexteRencontres& c = ContexteRencontres(Base);
  c.LignesRencontres.Remplir(Base, S, {});
  // Declared before the dialogue, which receives it as a bare pointer: locals are destroyed in
  // reverse order, so the bag outlives its user.
  auto sac = CreerPossede<TProprietes>();
  std::unique_ptr<TFicheImpRessourceListe> d(TFicheImpRessourceListe::Creer(
      DeclarationListeRencontre, std::make_unique<TContenuListeRencontreImp>(Base, &Fenetres), Colonnes,
      TypeGroupeZOK, Base));
  d->Proprietes = sac.get();
  d->show();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty()) << d->MessageImpressionImpossible;
  TBVSkinImprimanteListe& panneau = d->SortieZOK()->Forme();
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  // Set before the print button is clicked, so that the output is one document and exactly one
  // file is expected below.
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  // The final dash sends the text to standard output, and the single quotes keep a path with
  // spaces in one piece.
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpListeRencontreListe")), std::string::npos) << texte;
  // The meeting's place of 1050 minutes is 17 × 60 + 30, printed as 17h30.
  EXPECT_NE(texte.find("17h30"), std::string::npos) << texte;
  EXPECT_NE(texte.find(NomPrenomEleve(Base, e0)), std::string::npos) << texte;
}

}  // namespace
}  // namespace brevanor::test
