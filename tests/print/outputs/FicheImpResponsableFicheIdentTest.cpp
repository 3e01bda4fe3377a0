// The guardians' identity print dialog on a school built by the product's orders, with students
// and their guardians, opened headless: the refusal without guardians, the two modes read on
// the painted dialog (the organiser of the list's columns shown in list mode only), each mode's
// own options kept across switches, and a PDF of each mode read back.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "print/framework/OrganisateurColonnes.h"
#include "print/lists/FichesIdentiteImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheImpResponsableFicheIdent.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Tests start from a school without guardians and call Peupler when they need some. The dialogs
// receive pointers to the fixture's sort state, sources and bag, so a dialog must be gone before
// TearDown; the shared bag carries settings from one dialog to the next.
class FicheImpResponsableFicheIdent : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-responsables", essai::DescriptionEcoleSimple(2, 1, 2, 2, 1), 17);
    Fichier = Dossier / "responsables.pdf";
    // Preparer comes first because the list kind is built on Base, and the sources in turn refer
    // to that kind and to Tri.
    Genre = std::make_unique<TGenreListeResponsables>(Base);
    Sources = std::make_unique<TSourcesResponsablesImp>(*Genre, Tri);
  }
  void TearDown() override {
    // Released in the reverse order of creation: the sources refer to the list kind, and both were
    // built on the base that the parent fixture handles last.
    Sources.reset();
    Genre.reset();
    essai::EssaiDialoguesListes::TearDown();
  }
  std::unique_ptr<TFicheImpResponsableFicheIdent> Dialogue() {
    TEnvironnementFicheResponsable e;
    e.Identite.Impression = EnvironnementImpression();
    e.Identite.Base = Base;
    e.Identite.Sources = Sources.get();
    e.Colonnes = &Colonnes;
    e.Mode = TypeGroupeZOK;
    e.Tri = &Tri;
    auto d = std::unique_ptr<TFicheImpResponsableFicheIdent>(TFicheImpResponsableFicheIdent::Creer(std::move(e)));
    // The bag is attached before any show(), since the saved mode and options are read from it
    // when the dialog opens.
    d->Proprietes = Options.get();
    return d;
  }
  std::uint32_t Responsable(const std::string& nom, const std::string& prenom, const std::string& portable) {
    TypeResponsable g;
    // The record is initialised before its texts are written, so that fields not set here hold
    // their starting values.
    TAccesResponsables::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 20, nom);
    EcrireTexteCourt(&g.Prenoms, 25, prenom);
    EcrireTexteCourt(&g.TelephonePortable, 20, portable);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsableSurModele(Base, g, &r));
    Liberer(r);
    // The new record's number is read from the table's cursor, so this has to follow the creation
    // directly, before anything else moves that cursor.
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  // A student of the first class with its first guardian.
  void EleveDe(const std::string& nom, std::uint32_t responsable) {
    // Three records are made in turn: the student, its relation to the first class, then the link
    // to its guardian. The last two need the student's number, read from the cursor right after
    // the creation.
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    // The previous result has been freed, so the pointer is cleared before the next call receives
    // its address.
    r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(Base, Ecole.Classes[0], n, GenreClasse, &r));
    Liberer(r);
    TypeResponsablesEleve l;
    l.Eleve = n;
    l.Responsable1 = responsable;
    r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(Base, l, &r));
    Liberer(r);
  }
  void Peupler() {
    // The inner call runs first, so the guardian exists before the student that refers to it.
    // Student and guardian share a surname, and one search for it covers both.
    EleveDe("ARNAUD", Responsable("ARNAUD", "Michel", "0611223344"));
    EleveDe("BLANC", Responsable("BLANC", "Sylvie", "0622334455"));
  }
  // Tells whether a click at the widget's centre would reach it or one of its children. childAt
  // skips hidden widgets, so a hidden organiser gives false even though it keeps its geometry.
  static bool Sous(QWidget& dialogue, QWidget& w) {
    QWidget* sous = dialogue.childAt(w.mapTo(&dialogue, w.rect().center()));
    return sous != nullptr && (sous == &w || w.isAncestorOf(sous));
  }
  void ImprimerPDF(TFicheImpResponsableFicheIdent& d, bool unDocumentParPersonne) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    // A failed assertion here leaves this helper but not the calling test, which goes on to its
    // own checks.
    ASSERT_NE(pdf, nullptr);
    // Set before the print button is clicked, because the run starts with that click.
    pdf->OptionsPDF().UnDocumentParRessource = unDocumentParPersonne;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }

  TEtatTriResponsables Tri;
  std::unique_ptr<TGenreListeResponsables> Genre;
  std::unique_ptr<TSourcesResponsablesImp> Sources;
  // Kept by the fixture and not by a dialog, so a second dialog finds what the first one stored.
  TPossede<TProprietes> Options = CreerPossede<TProprietes>();
};

TEST_F(FicheImpResponsableFicheIdent, WithoutGuardiansTheDialogRefusesToOpen) {
  auto d = Dialogue();
  EXPECT_EQ(d->NomClasse(), "TFicheImpResponsableFicheIdent");
  // Peupler has not been called, so the count is 0 and the dialog carries the refusal message.
  EXPECT_EQ(d->Comptes()[ChoixImpTout], 0);
  EXPECT_EQ(d->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpResponsableFicheIdent, TheModeSwitchShowsTheOrganiserInListModeOnlyAndKeepsEachModesOptions) {
  Peupler();
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  EXPECT_EQ(d->Comptes()[ChoixImpTout], 2);
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 670);
  EXPECT_EQ(d->Caption(), QString::fromStdString(TraduireOuCle("FicImpResponsableFicheIdentTitreFenetre")));
  // The default of -1 tells a stored 0, the list mode, from a missing entry.
  EXPECT_EQ(Options->LireEntier("ChoixImp", -1), 0);  // written at once
  // List mode: the organiser between the mode's group and the panel, with the printed columns.
  ASSERT_EQ(d->Modes().ChoixImp, TModesFicheResponsable::ModeListe);
  ASSERT_NE(d->ListeResponsables(), nullptr);
  ASSERT_NE(d->Gestionnaire(), nullptr);
  EXPECT_TRUE(d->RBChoixListe->Checked());
  TOrganisateurColonnes& organisateur = d->Liste->Modele();
  ASSERT_GT(organisateur.NombreColonnesDansZone(), 0);
  std::vector<std::string> zone;
  for (std::int32_t p = 0; p < organisateur.NombreColonnesDansZone(); ++p)
    zone.push_back(organisateur.NomColonneALaPosition(p));
  EXPECT_NE(std::find(zone.begin(), zone.end(), "ColResponsableNom"), zone.end());
  // The panel's transfer lists the printed columns, the zone those that fit in the page width.
  EXPECT_LE(organisateur.NombreColonnesImprimees(),
            static_cast<std::int32_t>(TTransfertColonnesSkin(*d->QRVCLImprimante1->Transfert()).LignesImprimees().size()));
  const QImage liste = Rendu(*d, "impression-fiches-identite-responsables-liste");
  EXPECT_TRUE(Sous(*d, *d->Liste));
  EXPECT_TRUE(Sous(*d, *d->GBChoixImpression));
  // The organiser's centre is noted while it is shown; the same point is read again in sheet mode,
  // where something else must be painted.
  const QPoint centreListe = d->Liste->mapTo(d.get(), d->Liste->rect().center());
  // The hit test proves where the widget stands, the pixel that something was painted there:
  // magenta is taken as the colour of an untouched spot.
  EXPECT_NE(liste.pixel(centreListe), QColor(Qt::magenta).rgb());
  // Kept as the reference for two later checks: the panel must be higher in sheet mode and back at
  // exactly this position in list mode.
  const int hautPanneauListe = d->QRVCLImprimante1->y();
  EXPECT_GE(hautPanneauListe, d->Liste->geometry().bottom());
  // A marker for the list mode's options. It must not show up in sheet mode, and must return with
  // the list.
  d->Rapport()->GetOptionsListe().Police.TailleSouhaitee = 14;

  // Sheets: no organiser, no column manager; the panel moves up where the organiser stood.
  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  ASSERT_EQ(d->Modes().ChoixImp, TModesFicheResponsable::ModeFiche);
  EXPECT_EQ(d->Gestionnaire(), nullptr);
  EXPECT_EQ(d->ListeResponsables(), nullptr);
  ASSERT_NE(d->Fiches(), nullptr);
  EXPECT_FALSE(d->Liste->isVisible());
  EXPECT_LT(d->QRVCLImprimante1->y(), hautPanneauListe);
  const QImage fiches = Rendu(*d, "impression-fiches-identite-responsables-fiches");
  EXPECT_FALSE(Sous(*d, *d->Liste));
  EXPECT_NE(fiches.pixel(centreListe), QColor(Qt::magenta).rgb());
  EXPECT_NE(d->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 14);
  EXPECT_FALSE(d->Rapport()->GetOptionsListe().AvecTitre);
  // The data choice holding the guardians, never an empty one.
  EXPECT_EQ(d->QRVCLImprimante1->Modele().ChoixDonnees(), ChoixImpTout);
  EXPECT_TRUE(d->QRVCLImprimante1->ChoixDonnee(ChoixImpTout)->Checked());
  // A second marker, different from 14, so that each mode's options can be told apart after the
  // switches.
  d->Rapport()->GetOptionsListe().Police.TailleSouhaitee = 9;

  // Back to the list: its own options again, the sheets' kept in their node.
  QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
  ASSERT_EQ(d->Modes().ChoixImp, TModesFicheResponsable::ModeListe);
  ASSERT_NE(d->Gestionnaire(), nullptr);
  EXPECT_TRUE(d->Liste->isVisible());
  EXPECT_EQ(d->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 14);
  EXPECT_EQ(d->QRVCLImprimante1->y(), hautPanneauListe);
  // This dialog is closed but not destroyed when the next one opens, so the 14 and 9 found there
  // were stored by the time it closed, not by its destructor.
  d->close();
  EXPECT_EQ(Options->LireEntier("ChoixImp", -1), 0);
  // A new dialog opens in the mode it was closed in, with that mode's options.
  auto e = Dialogue();
  e->show();
  EXPECT_EQ(e->Modes().ChoixImp, TModesFicheResponsable::ModeListe);
  EXPECT_EQ(e->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 14);
  QTest::mouseClick(e->RBChoixFiche, Qt::LeftButton);
  // The sheets' 9 comes back in a new dialog although the first one was closed in list mode: the
  // options of the mode not on show are stored too.
  EXPECT_EQ(e->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 9);
}

TEST_F(FicheImpResponsableFicheIdent, EachModePrintsToPDF) {
  Peupler();
  {
    // The block ends the first dialog before the sheet run opens its own on the same bag.
    auto d = Dialogue();
    d->show();
    ImprimerPDF(*d, false);
    EXPECT_EQ(d->ModalResult, 1);
    ASSERT_TRUE(fs::exists(Fichier));
    const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
    // The header row of the printed columns, then one row per guardian in name order.
    std::uint32_t numero = 0;
    // The heading is looked up in the catalogue by the column's name, so the test follows the
    // title in use instead of repeating its text.
    ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), TypeGroupeZOK, ListeImpResponsables,
                                       "ColResponsableNom", numero));
    const std::string titre = Colonnes.Catalogue().Lire(numero).TitreLong;
    const auto t = texte.find(titre), a = texte.find("ARNAUD"), b = texte.find("BLANC");
    // Presence is asserted before the order: npos is the largest position, so a missing BLANC
    // would otherwise pass the comparison with ARNAUD.
    ASSERT_NE(t, std::string::npos) << texte;
    ASSERT_NE(a, std::string::npos) << texte;
    ASSERT_NE(b, std::string::npos) << texte;
    EXPECT_LT(t, a);
    EXPECT_LT(a, b);
    EXPECT_NE(texte.find(TraduireOuCle("FicImpResponsableFicheIdent_RS_ListeResponsable")), std::string::npos) << texte;
    // The list's file is removed so that the count of two further down concerns the sheets alone.
    fs::remove(Fichier);
  }
  // Sheets, one document per guardian: a file each, holding that guardian's sheet.
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  ImprimerPDF(*d, true);
  EXPECT_EQ(d->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  std::vector<std::string> noms;
  for (const fs::path& f : fichiers) {
    const std::string texte = essai::Commande("pdftotext '" + f.string() + "' -");
    EXPECT_NE(texte.find(TraduireOuCle("FicAffInfosEleveIdentiteEleve")), std::string::npos) << texte;
    // The list's title must be absent, which shows that the sheets were printed and not the list
    // again.
    EXPECT_EQ(texte.find(TraduireOuCle("FicImpResponsableFicheIdent_RS_ListeResponsable")), std::string::npos);
    // A file with neither name adds an empty string, which makes the final comparison fail.
    noms.push_back(texte.find("ARNAUD") != std::string::npos ? "ARNAUD" : texte.find("BLANC") != std::string::npos ? "BLANC" : "");
  }
  // Sorted because the order of the files is not what is tested; two files for the same guardian
  // would still differ from the expected pair.
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"ARNAUD", "BLANC"}));
}

}  // namespace
}  // namespace brevanor::test
