// The student list print dialog on a school built by the product's orders, opened headless with
// the program's printing side: its caption, size, counts and options read on the painted dialog,
// the organiser offering the seven student columns only and the catalogue left as it was; one
// list per resource with its headcount on PDF (pdftotext); the e-mail run through a recording
// sender, one message per resource whose team has an address, the teachers without address
// reported and their copies printed on the printer stand-in; the refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsCibleMail.h"
#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/lists/SourcesRessourcesBaseImp.h"
#include "print/outputs/CibleMailElevesParRessource.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/FicheImpEleves.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageEleves.h"
#include "ui/resources/models/ListeEleves.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// No class, part or group in any data choice.
struct TSourcesVidesFie : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FicheImpElevesDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-eleves", essai::DescriptionEcoleSimple(6, 2, 3, 2, 2), 4);
    Fichier = Dossier / "eleves.pdf";
    Sources = std::make_unique<TSourcesRessourcesBaseImp>(Base);
    Mode = TypeGroupeZOK;
    ASSERT_FALSE(Ecole.Parties.empty());
    Partie = Ecole.Parties[0];
    ClassePartie = TAccesPartiesDeClasse::GetClasse(Base, Partie);
    Autre = ClassePartie == Ecole.Classes[0] ? Ecole.Classes[1] : Ecole.Classes[0];
    (void)Eleve("ARNAUD", {{GenreClasse, ClassePartie}});
    (void)Eleve("BERNARD", {{GenreClasse, ClassePartie}, {GenrePartieDeClasse, Partie}});
    (void)Eleve("DUVAL", {{GenreClasse, Autre}});
    // The name and the class printed; a column the lists do not offer shown too.
    for (const char* id : {"ColEleveNom", "ColEleveClasse", "ColEleveSexe"})
      ASSERT_TRUE(ModifierOptionColonneImprimee(Colonnes.Catalogue(), Mode, ListeImpEleves, id,
                                                BitColonnePeutEtreAffichee | BitColonneAffichee, true))
          << id;
  }
  std::uint32_t Eleve(const std::string& nom, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> liens) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    for (const auto& [genre, ressource] : liens) {
      r = nullptr;
      EXPECT_TRUE(CreerRelationRessourceEleve(Base, ressource, n, genre, &r));
      Liberer(r);
    }
    return n;
  }
  std::unique_ptr<TFicheImpEleves> Dialogue(ISourcesRessourcesImp* sources = nullptr, bool groupes = false) {
    TEnvironnementFicheEleves e;
    e.ImprimeGroupes = groupes;
    e.Base = Base;
    e.Sources = sources != nullptr ? sources : Sources.get();
    e.Colonnes = &Colonnes;
    e.Mode = Mode;
    e.Envoi = &Envoi;
    e.ChoisirDestinataires = [this](TOptionsCibleEmailZOK& o) {
      o.Mode = ModeEmail;
      o.TexteImpression = TextePapier;
      return true;
    };
    e.AfficherBilan = [this](const TBilanEmailCours& b) { Bilan = b; };
    e.DossierPiecesJointes = (Dossier / "pieces").string();
    return std::unique_ptr<TFicheImpEleves>(TFicheImpEleves::Creer(std::move(e)));
  }
  std::string Titre(const char* cle, std::uint32_t classe, std::size_t n) const {
    return TraduireOuCle(cle) + " " + TAccesClasses::GetNom(Base, classe) + " (" + std::to_string(n) + ")";
  }
  std::unique_ptr<TSourcesRessourcesBaseImp> Sources;
  std::uint8_t Mode = 0;
  std::uint32_t Partie = 0, ClassePartie = 0, Autre = 0;
  essai::TEnvoiEmploiEssai Envoi;
  TBilanEmailCours Bilan;
  std::uint8_t ModeEmail = 0;
  std::string TextePapier;
};

QPoint centreFie(QWidget& w, QWidget& dialogue) { return w.mapTo(&dialogue, w.rect().center()); }

bool offerteFie(const std::string& id) {
  return std::find(ColonnesOffertesElevesParRessource.begin(), ColonnesOffertesElevesParRessource.end(), id) !=
         ColonnesOffertesElevesParRessource.end();
}

}  // namespace

TEST_F(FicheImpElevesDialogue, ShowsItsCountsAndSevenColumnsAndPrintsOneListPerResourceToPDF) {
  // The catalogue's rows of the student print list as they stand before the dialog.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> avant;
  for (std::uint32_t l : LignesColonnesImprimees(Colonnes.Catalogue(), Mode, ListeImpEleves))
    avant.emplace_back(l, Colonnes.Catalogue().Lire(l).Options);
  ASSERT_GT(avant.size(), ColonnesOffertesElevesParRessource.size());
  // The student display shows option 3 in its first option column (given back at the end).
  struct TGardeRangs {
    TRangsOptions Rangs = EtatAffichageEleves().Rangs;
    ~TGardeRangs() { EtatAffichageEleves().Rangs = Rangs; }
  } gardeRangs;
  EtatAffichageEleves().Rangs.Rangs = {3, 2, 1};
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue();
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpEleves");
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->Imprimable(), nullptr);
  EXPECT_EQ(dialogue->width(), 583);
  EXPECT_EQ(dialogue->height(), 713);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpElevesBarTitreFenetre")));
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  // Classes and parts counted on "all", the detail under the choices.
  const std::int32_t tous = static_cast<std::int32_t>(Ecole.Classes.size() + Ecole.Parties.size());
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  const QImage image = Rendu(*dialogue, "impression-eleves");
  const QPoint tout = centreFie(*panneau.ChoixDonnee(ChoixImpTout), *dialogue);
  QWidget* sous = dialogue->childAt(tout);
  ASSERT_NE(sous, nullptr);
  EXPECT_TRUE(sous == panneau.ChoixDonnee(ChoixImpTout) || panneau.ChoixDonnee(ChoixImpTout)->isAncestorOf(sous));
  EXPECT_NE(image.pixel(tout), QColor(Qt::magenta).rgb());
  // The organiser and the transfer lists hold the offered columns only, captioned by the
  // catalogue where the organiser draws them.
  TOrganisateurColonnes& organisateur = sortie->Organisateur().Modele();
  ASSERT_GE(organisateur.NombreColonnesImprimees(), 2);
  for (std::int32_t i = 1; i <= organisateur.NombreColonnesImprimees(); ++i)
    EXPECT_TRUE(offerteFie(organisateur.NomColonneAffichee(i))) << organisateur.NomColonneAffichee(i);
  for (std::uint32_t l : sortie->Transfert().LignesDisponibles())
    EXPECT_TRUE(offerteFie(Colonnes.Catalogue().Lire(l).Identifiant)) << Colonnes.Catalogue().Lire(l).Identifiant;
  // The option column captioned in the transfer lists with the option it shows.
  const std::vector<std::uint32_t> imprimees = sortie->Transfert().LignesImprimees();
  const auto option1 = std::find_if(imprimees.begin(), imprimees.end(), [&](std::uint32_t l) {
    return Colonnes.Catalogue().Lire(l).Identifiant == "ColEleveOption1";
  });
  ASSERT_NE(option1, imprimees.end());
  EXPECT_EQ(sortie->Transfert().Textes(true, static_cast<int>(option1 - imprimees.begin()) + 1).second,
            TitreOptionEleve(3, false));
  std::uint32_t ligneNom = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), Mode, ListeImpEleves, "ColEleveNom", ligneNom));
  EXPECT_EQ(sortie->Organisateur().TitreColonne("ColEleveNom"), Colonnes.Catalogue().Lire(ligneNom).TitreLong);
  const QPoint coin = sortie->Organisateur().mapTo(dialogue.get(), QPoint(2, 2));
  EXPECT_TRUE(dialogue->rect().contains(coin));
  EXPECT_NE(image.pixel(coin), QColor(Qt::magenta).rgb());
  panneau.Pages()->SetActivePage(panneau.Page(1));
  Rendu(*dialogue, "impression-eleves-colonnes");
  // The options page: one table per page waits for one table per class.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  EXPECT_EQ(dialogue->UnTableauParClasse->Caption(), QString::fromStdString(TraduireOuCle("FicImpElevesUnTableauParClasse")));
  EXPECT_FALSE(dialogue->UnTableauParClasse->Checked());
  EXPECT_FALSE(dialogue->UnTableauParPage->isEnabled());
  const QPoint caseClasse = centreFie(*dialogue->UnTableauParClasse, *dialogue);
  ASSERT_TRUE(dialogue->rect().contains(caseClasse));
  EXPECT_EQ(dialogue->childAt(caseClasse), dialogue->UnTableauParClasse);
  QTest::mouseClick(dialogue->UnTableauParClasse, Qt::LeftButton);
  EXPECT_TRUE(dialogue->Imprimable()->GetOptionsEleves().UneListeParRessource);
  EXPECT_TRUE(dialogue->UnTableauParPage->isEnabled());
  EXPECT_TRUE(dialogue->CheckBoxAvecNomPartition->isEnabled());
  Rendu(*dialogue, "impression-eleves-options");
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // Printed as PDF: one list per class and part with its headcount, each student under it.
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  // One PDF per resource checks and locks both boxes while it is asked for.
  ASSERT_NE(panneau.Modele().OptionsDuPDF(), nullptr);
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = true;
  panneau.Modele().OptionsPDFOnClick();
  EXPECT_TRUE(dialogue->UnTableauParPage->Checked());
  EXPECT_FALSE(dialogue->UnTableauParClasse->isEnabled());
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = false;
  panneau.Modele().OptionsPDFOnClick();
  EXPECT_TRUE(dialogue->UnTableauParClasse->isEnabled());
  EXPECT_FALSE(dialogue->UnTableauParPage->Checked());
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  EXPECT_EQ(dialogue->ModalResult, 1);
  const std::string texte = essai::Commande("pdftotext -raw '" + Fichier.string() + "' -");
  const std::size_t c1 = texte.find(Titre("FicAffPartiesElevesDeLaClasse", ClassePartie, 2));
  const std::size_t c2 = texte.find(Titre("FicAffPartiesElevesDeLaClasse", Autre, 1));
  ASSERT_NE(c1, std::string::npos) << texte;
  ASSERT_NE(c2, std::string::npos) << texte;
  const std::string partie =
      TraduireOuCle("FicAffPartiesElevesDeLaPartie") + " " + TAccesPartiesDeClasse::GetNomFormate(Base, Partie, 0) + " (1)";
  EXPECT_NE(texte.find(partie), std::string::npos) << texte;
  const std::size_t a = texte.find("ARNAUD"), d = texte.find("DUVAL");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  EXPECT_EQ(c1 < c2, a < d) << texte;  // each student under his own class
  // The name column's caption, cut to its cell.
  EXPECT_NE(texte.find(Colonnes.Catalogue().Lire(ligneNom).TitreLong.substr(0, 6)), std::string::npos) << texte;
  dialogue.reset();
  // The catalogue's flags are those of before the dialog; the option went into the bag.
  for (const auto& [l, o] : avant) EXPECT_EQ(Colonnes.Catalogue().Lire(l).Options, o) << Colonnes.Catalogue().Lire(l).Identifiant;
  ASSERT_TRUE(options->Existe("Imprimable1"));
  TProprietes* imprimable = options->Lire("Imprimable1").Proprietes();
  ASSERT_NE(imprimable, nullptr);
  ASSERT_TRUE(imprimable->Existe("OptionsImprimable"));
  EXPECT_TRUE(imprimable->Lire("OptionsImprimable").Proprietes()->LireBooleen("UneListeParRessource", false));
}

TEST_F(FicheImpElevesDialogue, MailsEachListToItsTeamAndPrintsTheCopiesOfTheTeachersWithoutAddress) {
  // Every teacher of the teams has an address but one.
  TOptionsCibleEmailZOK equipes;
  TTableRessourcesImp toutes;
  for (std::uint32_t c : Ecole.Classes) toutes.Ajouter(c, GenreImpClasse);
  for (std::uint32_t p : Ecole.Parties) toutes.Ajouter(p, GenreImpPartie);
  AssocierProfesseursElevesParRessource(Base, toutes, equipes);
  std::uint32_t sans = 0;
  for (const auto& [r, profs] : equipes.ProfesseursParRessource)
    if (sans == 0 && !profs.empty()) sans = profs[0];
  ASSERT_NE(sans, 0u);
  std::vector<std::uint32_t> avecAdresse;
  for (std::uint32_t p : Ecole.Professeurs)
    if (p != sans) avecAdresse.push_back(p);
  ASSERT_TRUE(ModifierEmailTableauProfesseurs(Base, avecAdresse, "prof@college.fr"));
  // What the run must do: a message to each team with an address, a copy for each resource
  // whose team holds the teacher without one.
  std::size_t messages = 0, copies = 0;
  for (const auto& [r, profs] : equipes.ProfesseursParRessource) {
    messages += std::any_of(profs.begin(), profs.end(), [&](std::uint32_t p) { return p != sans; }) ? 1 : 0;
    copies += static_cast<std::size_t>(std::count(profs.begin(), profs.end(), sans));
  }
  ASSERT_GT(copies, 0u);
  ModeEmail = 1;
  TextePapier = "Copie papier";
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  auto dialogue = Dialogue();
  dialogue->Proprietes = options.get();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  ASSERT_NE(panneau.ChoixCible(CibleImpEmail), nullptr);
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpEmail), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpEmail);
  // The e-mail target checks and locks one table per resource and per page.
  EXPECT_TRUE(dialogue->UnTableauParClasse->Checked());
  EXPECT_FALSE(dialogue->UnTableauParClasse->isEnabled());
  EXPECT_TRUE(dialogue->UnTableauParPage->Checked());
  EXPECT_FALSE(dialogue->UnTableauParPage->isEnabled());
  panneau.Pages()->SetActivePage(panneau.Page(4));
  ASSERT_NE(dialogue->EnTeteEmail, nullptr);
  EXPECT_FALSE(dialogue->EnTeteEmail->isHidden());
  Rendu(*dialogue, "impression-eleves-email");
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 1);
  // One message per resource whose team has an address, its subject naming the resource, its
  // list attached; never to the teacher without address.
  ASSERT_EQ(Envoi.Messages.size(), messages);
  EXPECT_EQ(Bilan.Messages, static_cast<std::int32_t>(messages));
  for (const TMessageEmailImp& m : Envoi.Messages) {
    EXPECT_EQ(m.Genre, destProfesseurs);
    EXPECT_EQ(m.Destinataires, (std::vector<std::string>{"prof@college.fr"}));
    EXPECT_EQ(m.Objet.rfind(TraduireOuCle("FicImpEleves_RS_ListeDesElevesDe") + " ", 0), 0u) << m.Objet;
    EXPECT_EQ(m.Objet.find("<<"), std::string::npos) << m.Objet;
    ASSERT_FALSE(m.PiecesJointes.empty());
    EXPECT_TRUE(fs::exists(m.PiecesJointes[0])) << m.PiecesJointes[0];
  }
  // The teacher without address is reported once and gets his copies on paper, addressed.
  const std::string nom = LigneAttentionCopiePapier(Base, sans).substr(TraduireOuCle("FicImpEleves_RS_AttentionDe").size() + 1);
  EXPECT_EQ(Bilan.SansAdresse, (std::vector<std::string>{nom}));
  EXPECT_TRUE(Bilan.Papier);
  ASSERT_TRUE(fs::exists(Imprimante.FichierPdf));
  const std::string papier = essai::Commande("pdftotext -raw '" + Imprimante.FichierPdf + "' -");
  std::size_t attention = 0;
  for (std::size_t p = papier.find(LigneAttentionCopiePapier(Base, sans)); p != std::string::npos;
       p = papier.find(LigneAttentionCopiePapier(Base, sans), p + 1))
    ++attention;
  EXPECT_EQ(attention, copies) << papier;
  // The forced boxes were for the run only.
  EXPECT_FALSE(dialogue->Imprimable()->GetOptionsEleves().UneListeParRessource);
  EXPECT_TRUE(dialogue->Imprimable()->Ressources.Nombre() == 0);
}

TEST_F(FicheImpElevesDialogue, RefusesWithoutResourceAndSaysWhenTheChoiceHoldsNone) {
  TSourcesVidesFie vides;
  EXPECT_EQ(Dialogue(&vides)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // Over the groups the school has none: refused too, with the groups' caption for its box.
  auto groupes = Dialogue(nullptr, true);
  EXPECT_EQ(groupes->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  groupes->show();
  ASSERT_NE(groupes->UnTableauParClasse, nullptr);
  EXPECT_EQ(groupes->UnTableauParClasse->Caption(), QString::fromStdString(TraduireOuCle("FicImpElevesUnTableauParGroupe")));
  groupes.reset();
  // The selection holds no class: the print says there is nothing to print and stays open.
  TEnregistreurMessages messages;
  auto dialogue = Dialogue();
  dialogue->show();
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  panneau.Modele().SetChoixDonnees(ChoixImpSelection);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  dialogue->QRVCLImprimante1ClickButton(2);
  EXPECT_EQ(dialogue->ModalResult, 0);
  EXPECT_FALSE(fs::exists(Fichier));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("ImpressionMecanismeAucuneDonneeAImprimer"));
}

}  // namespace brevanor::test
