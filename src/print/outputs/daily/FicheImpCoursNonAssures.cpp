/*
 * Lets the user choose what a list of courses not held shows, then prints it. FormShow loads the
 * saved options into the printable, builds the check boxes and sets them from those options. From
 * then on each click writes straight into the printable's options, so Executer has nothing to
 * collect from the controls. The same dialog serves classes and teachers; Classes() decides the
 * titles, the wording and the layout.
 */
#include "print/outputs/daily/FicheImpCoursNonAssures.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

// Each constant pairs a resource key with its French text. The window and page titles come in a
// class and a teacher version, between which FormShow chooses.
constexpr TChaineDeRessource RS_CnaAvecADonneLieu{"FicheImpZOK_CoursNonAssures_RS_AvecADonneLieu",
                                               "Avec « A donner lieu à »"};
constexpr TChaineDeRessource RS_CnaAvecDetails{"FicheImpZOK_CoursNonAssures_RS_AvecDetails",
                                            "Mentionner le contenu des séances ayant lieu"};
constexpr TChaineDeRessource RS_CnaTitreFenetreClasse{"FicheImpZOK_CoursNonAssures_RS_TitreFenetreClasse",
                                                   "Impression des cours non assurés des classes"};
constexpr TChaineDeRessource RS_CnaTitreFenetreProfesseur{"FicheImpZOK_CoursNonAssures_RS_TitreFenetreProfesseur",
                                                       "Impression des cours non assurés des professeurs"};
constexpr TChaineDeRessource RS_CnaTitreClasse{"FicheImpZOK_CoursNonAssures_RS_TitreClasse",
                                            "Liste des cours non assurés des classes"};
constexpr TChaineDeRessource RS_CnaTitreProf{"FicheImpZOK_CoursNonAssures_RS_TitreProf",
                                          "Liste des cours non assurés des professeurs"};

QString cnaTexte(const std::string& t) { return QString::fromStdString(t); }

// Whether the display shows a row.
bool cnaLignesVisibles(const IInfosAffichageCoursNonAssures& a) {
  // One visible row is enough. An empty list, or one whose rows are all hidden, gives false and
  // leads to the refusal message in the constructor.
  for (const TLigneCoursNonAssure& l : a.Lignes())
    if (l.Visible) return true;
  return false;
}

}  // namespace

TFicheImpCoursNonAssures::TFicheImpCoursNonAssures(TEnvironnementCoursNonAssures environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  if (Environnement.Affichage == nullptr || !cnaLignesVisibles(*Environnement.Affichage))
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpCoursNonAssures::~TFicheImpCoursNonAssures() = default;

TFicheImpCoursNonAssures* TFicheImpCoursNonAssures::Creer(TEnvironnementCoursNonAssures environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpCoursNonAssures, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpCoursNonAssures>(std::move(environnement));
}

// Builds one box bound to one boolean option through a pointer to member, so a single click
// handler serves the six boxes. For instance, CBParPage is given UneRessourceParPage, and its
// clicks write that field alone.
TBVSkinCheckBox* TFicheImpCoursNonAssures::Case(TBVSkinGroupBox* groupe, const char* nom, const std::string& texte,
                                                int x, int y, bool TOptionsCNA::*option) {
  auto* c = new TBVSkinCheckBox(groupe);
  c->setObjectName(QString::fromLatin1(nom));
  c->SetCaption(cnaTexte(texte));
  // The width makes the boxes end at the same right edge, 488: a box at x = 12 is 476 wide, the
  // indented one at x = 32 is 456 wide.
  c->setGeometry(x, y, 488 - x, 18);
  c->OnClick = [this, c, option](QWidget*) {
    if (ImprimableCNA == nullptr) return;
    ImprimableCNA->OptionsCNA().*option = c->Checked();
    // CBADonneLieu is read through the dialog at click time, since the member is still null while
    // its own box is being built. Only the enabling of the detail box follows; its option keeps
    // its value, so checking the parent again brings the earlier choice back.
    if (c == CBADonneLieu) DefinirActivation(CBAvecDetail, c->Checked());
  };
  return c;
}

void TFicheImpCoursNonAssures::FormShow() {
  if (Affiche || Environnement.Affichage == nullptr) return;
  Affiche = true;
  const bool classes = Classes();
  // 1. The panel, the report and the printable; printer and PDF, no e-mail, no data choice.
  TRapportListeZOK& rapport = CreerRapport(false, true);
  ImprimableCNA = brevanor::Creer<TImprimableCoursNonAssures>(rapport);
  ImprimableCNA->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  ImprimableCNA->Couleurs = Environnement.Couleurs;
  ImprimableCNA->Noms = Environnement.Noms;
  ImprimableCNA->EstCoEnseignement = Environnement.EstCoEnseignement;
  // This is a reference into the printable, not a copy: step 4 reads through it the values that
  // LireOptions has put there in the meantime.
  TOptionsCNA& o = ImprimableCNA->OptionsCNA();
  // The right is passed on before the saved options are read, and it also decides in step 4
  // whether the reason and status boxes are enabled.
  o.AutoriserMotifs(Environnement.VoirMotifs);
  // 2. The page title, then the saved options (a saved title wins).
  rapport.GetOptionsListe().Titre = TexteRessource(classes ? RS_CnaTitreClasse : RS_CnaTitreProf);
  rapport.LireOptions(Sac());
  // 3. Size; the two groups in the panel's options area.
  const int moins = classes ? 0 : 20;
  resize(553, 565 - moins);
  SetCaption(cnaTexte(TexteRessource(classes ? RS_CnaTitreFenetreClasse : RS_CnaTitreFenetreProfesseur)));
  // The groups are created without a parent; PlacerDansOptions hands them to the panel further
  // down.
  GBDisposition = new TBVSkinGroupBox();
  GBDisposition->setObjectName(QStringLiteral("GBDisposition"));
  GBDisposition->SetCaption(cnaTexte(" " + TraduireOuCle("WinImpressionDisposition") + " "));
  GBDisposition->setGeometry(8, 8, 500, 44);
  CBParPage = Case(GBDisposition, "CBParPage",
                   TraduireOuCle(classes ? "FicImpServiceClasseUneClasseParPage"
                                         : "FicImpServiceProfesseurUnProfesseurParPage"),
                   12, 18, &TOptionsCNA::UneRessourceParPage);
  GBContenu = new TBVSkinGroupBox();
  GBContenu->setObjectName(QStringLiteral("GBContenu"));
  GBContenu->SetCaption(cnaTexte(" " + TraduireOuCle("WinImpressionContenu") + " "));
  GBContenu->setGeometry(8, 60, 500, 120 - moins);
  CBAvecMotif = Case(GBContenu, "CBAvecMotif", TraduireOuCle("FicImpAbsencesClassesCoursNonAssuresAvecMotifs"), 12,
                     18, &TOptionsCNA::AvecMotifs);
  CBAvecStatut = Case(GBContenu, "CBAvecStatut", TraduireOuCle("FicImpAbsencesProfesseursCoursNonAssuresColStatus"),
                      12, 38, &TOptionsCNA::AvecStatuts);
  CBAvecProfesseur = Case(GBContenu, "CBAvecProfesseur", TraduireOuCle("FicImpPreparationAlignementNomProfesseurs"),
                          12, 58, &TOptionsCNA::AvecProfesseurs);
  CBADonneLieu = Case(GBContenu, "CBADonneLieu", TexteRessource(RS_CnaAvecADonneLieu), 12, 78 - moins,
                      &TOptionsCNA::AvecADonneLieu);
  CBAvecDetail = Case(GBContenu, "CBAvecDetail", TexteRessource(RS_CnaAvecDetails), 32, 98 - moins,
                      &TOptionsCNA::AvecDetailsSubstitution);
  // The box exists for teachers too, only hidden, so the code that sets the boxes needs no null
  // test.
  CBAvecProfesseur->setVisible(classes);
  QRVCLImprimante1->PlacerDansOptions(GBDisposition);
  QRVCLImprimante1->PlacerDansOptions(GBContenu);
  QRVCLImprimante1->Options_Affichage = true;
  // 4. The boxes show the options without reacting; the reasons' boxes only with the right.
  CBAvecStatut->SetCoche(o.AvecStatuts);
  CBAvecMotif->SetCoche(o.AvecMotifs);
  CBAvecProfesseur->SetCoche(o.AvecProfesseurs);
  CBParPage->SetCoche(o.UneRessourceParPage);
  CBADonneLieu->SetCoche(o.AvecADonneLieu);
  CBAvecDetail->SetCoche(o.AvecDetailsSubstitution);
  DefinirActivation(CBAvecStatut, o.MotifsAutorises);
  DefinirActivation(CBAvecMotif, o.MotifsAutorises);
  // The detail box starts in the state that a click on CBADonneLieu would give it, so a saved
  // option and a click lead to the same display.
  DefinirActivation(CBAvecDetail, o.AvecADonneLieu);
  MontrerPanneau();
}

bool TFicheImpCoursNonAssures::Executer(TRapportListeZOK& rapport, std::int32_t bouton) {
  if (ImprimableCNA == nullptr || Environnement.Affichage == nullptr) return false;
  // The boolean passed to the run is true for button 1 and false for another button.
  return ImprimerCoursNonAssures(rapport, *ImprimableCNA, *Environnement.Affichage, bouton == 1);
}

}  // namespace brevanor
