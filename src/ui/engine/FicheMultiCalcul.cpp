/*
 * Shows the window that sets ranges of criteria for a series of calculations and starts the
 * series, along with the program's answers and the launcher its model calls. Control events go
 * through Transmettre, which passes them to the model, redraws from the model's state in Afficher,
 * and hides the window once the model declares itself closed. Dessiner has the model prepare its
 * texts, builds the controls and ends with the first Afficher, which does nothing before that.
 * Lignes is the copy of the model's rows shared by cell painting and cell editing, and each
 * completed Afficher renews it. ExecuterFicheMultiCalcul keeps the answers and the launcher alive
 * around the modal run.
 */
#include "ui/engine/FicheMultiCalcul.h"

#include <QHideEvent>
#include <QPainter>
#include <QShowEvent>
#include <cmath>
#include <filesystem>

#include "core/objects/Traduction.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/models/ModeleResultatsCalcul.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_Maximum{"FicMCalc_RS_Maximum", "(Maximum : 500)"};
// Reading and writing the results folder share this session key, so both must keep using the same
// text.
constexpr const char* multiFicheSession = "Base RES";
}  // namespace

// --- The program's answers -------------------------------------------------------------------

TApplicationMultiCalculProgramme::TApplicationMultiCalculProgramme(TApplicationClientServeur& application,
                                                                   TContexteApplication& contexte,
                                                                   std::int32_t numeroBase)
    : TApplicationCalculSur(application, contexte, numeroBase), Placement(application, contexte, numeroBase) {}

// An empty path means that no base is open.
std::string TApplicationMultiCalculProgramme::CheminBaseCourante() {
  const TNetBase* base = Services.Base();
  return base != nullptr ? base->GetChemin() : std::string();
}

// LongueurHeure is a fraction of a day, so one hour is 1/24, about 0.041667. The tolerance absorbs
// floating-point rounding: a half-hour step of 1/48 differs by about 0.0208 and gives false.
bool TApplicationMultiCalculProgramme::SequenceUneHeure() {
  return std::abs(GrilleDeNumero(Services.Contexte, Services.Numero).LongueurHeure - 1.0 / 24) < 1e-9;
}

std::string TApplicationMultiCalculProgramme::DossierSessionResultats() { return LireValeurSession(multiFicheSession); }

void TApplicationMultiCalculProgramme::DefinirDossierSessionResultats(const std::string& dossier) {
  EcrireValeurSession(multiFicheSession, dossier);
}

// The overload with an error code does not throw: a path that can't be examined gives false, as
// does a directory.
bool TApplicationMultiCalculProgramme::FichierExiste(const std::string& chemin) {
  std::error_code erreur;
  return std::filesystem::is_regular_file(chemin, erreur);
}

// A missing base and a base of another type both make the cast null, and the country's default
// options are then returned.
TOptionsCalcul TApplicationMultiCalculProgramme::OptionsCalcul() {
  auto* base = dynamic_cast<TNetBaseZoK*>(Services.Base());
  return base != nullptr ? base->Infos().OptionsCalculs : OptionsCalculParDefautPays();
}

bool TApplicationMultiCalculProgramme::EcrireOptionsCalcul(const TOptionsCalcul& options) {
  return EcrireOptionsCalculBase(Services.Contexte, Services.Numero, options);
}

// Without an evaluation context for the base, the limit is the one a freshly built TOptionsDebug
// carries.
std::uint32_t TApplicationMultiCalculProgramme::LimiteCalculs() {
  TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero);
  return evaluation != nullptr ? evaluation->Etat().OptionsDebug.LimiteCalculs : TOptionsDebug{}.LimiteCalculs;
}

std::optional<std::string> TApplicationMultiCalculProgramme::ChoisirFichierResultat(const std::string& dossier,
                                                                                    const std::string& nom) {
  // The dialog takes the proposed name and writes the chosen path into the same string, hence the
  // local copy. A cancelled dialog gives nullopt, which the caller must tell apart from a path.
  std::string fichier = nom;
  if (!ChoisirFichierAEnregistrer(fichier, TexteModele("FicMCalcIntituléFichier") + " (*.res)|*.res", "res", dossier,
                                  TexteModele("FicMCalcChoixChemin"), {}, 0, Proprietaire))
    return std::nullopt;
  return fichier;
}

// The base and Parametres stay those given to the launcher when it was built; only the place of
// the results, the criteria and the follow-up change from one launch to the next.
TBilanMultiCalcul TLanceurMultiCalculBase::Lancer(const TEmplacementResultats& ou, TCriteresMultiCalcul& criteres,
                                                  ISuiviMultiCalcul* suivi) {
  return LancerMultiCalcul(Contexte, Numero, ou, criteres, suivi, Parametres);
}

// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int multiLargeur = 560, multiMarge = 8, multiHauteurLigne = 18;
// The bands are stacked by hand: the criteria end at 8 + 212 = 220 and the total starts at 226,
// the options end at 326 and the file group starts at 332. Changing a height means shifting the
// tops that follow.
constexpr int multiHautCriteres = 8, multiHauteurCriteres = 212;
constexpr int multiHautTotal = 226, multiHautOptions = 256, multiHauteurOptions = 70;
constexpr int multiHautFichier = 332, multiHauteurFichier = 76;
constexpr int multiHautTemps = 414, multiHauteurTemps = 62, multiHautBoutons = 484;
// This table and the next two are read with the same column index, and PeindreCellule lists its
// values in that order too. The widths add up to 510 of the 544 pixels available, and the first
// column is widened afterwards.
constexpr int multiLargeurs[6] = {280, 43, 43, 43, 43, 58};
constexpr const char* multiColonnes[6] = {"Critere", "Debut", "Fin", "Pas", "Total", "EnCours"};
constexpr const char* multiTitres[6] = {"ColonneCriteres", "ColonneDebut", "ColonneFin",
                                        "ColonnePas",      "ColonneTotal", "ColonneEnCours"};

QString multiTexte(const std::string& texte) { return QString::fromStdString(texte); }
}  // namespace

TFicheMultiCalcul::TFicheMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IApplicationMultiCalcul& application, ILanceurMultiCalcul& lanceur)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(CreerPossede<TModeleMultiCalcul>(contexte, application, lanceur)) {
  // Afficher only schedules a paint, which waits for the event loop. The repaint draws at once, so
  // a change the model reports from inside a long call is visible before that call returns.
  ModeleFenetre->SurAfficher = [this] {
    Afficher();
    repaint();
  };
}

// The callback captures this window, so it is cut before the members are destroyed and the model
// can't call back into a half-destroyed form.
TFicheMultiCalcul::~TFicheMultiCalcul() { ModeleFenetre->SurAfficher = nullptr; }

TFicheMultiCalcul* TFicheMultiCalcul::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                            IApplicationMultiCalcul& application, ILanceurMultiCalcul& lanceur,
                                            TBVbsSkinData* skin) {
  auto* f = CreerFenetreMoteur<TFicheMultiCalcul, &TFicheMultiCalcul::Dessiner>("TFicheMultiCalcul", skin, contexte,
                                                                                numeroBase, application, lanceur);
  // The file dialog needs the window as its owner, and the window exists only now. Another
  // implementation of the interface makes the cast null and is left alone.
  if (auto* programme = dynamic_cast<TApplicationMultiCalculProgramme*>(&application)) programme->Proprietaire = f;
  return f;
}

template <class F>
void TFicheMultiCalcul::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
  // The closing test comes after the refresh and applies only to a visible window, so an event
  // forwarded while hidden leaves ModalResult untouched. Hiding sends no close event; the model
  // hears of it through hideEvent.
  if (ModeleFenetre->Fermee && isVisible()) {
    ModalResult = 2;
    hide();
  }
}

void TFicheMultiCalcul::Dessiner() {
  setObjectName("FicheMultiCalcul");
  SetAide(true);
  SetConfiguration(false);
  SetFermer(true);
  TModeleMultiCalcul& m = *ModeleFenetre;
  // Creer comes before the first use of Titre and Libelles, from which the captions below are
  // taken.
  m.Creer();
  // Captions are looked up by control name, so the strings passed here must match the model's
  // keys.
  const auto libelle = [&m](const char* controle) { return multiTexte(m.Libelles[controle]); };
  SetCaption(multiTexte(m.Titre));
  OnBoutonAideTitreClick = [this] { Transmettre([](TModeleMultiCalcul& x) { x.CliquerRevenirAuTexte(); }); };
  SetClientWidth(multiLargeur);
  // The height follows from the button row: 484 + 25 + 8 = 517 pixels.
  SetClientHeight(multiHautBoutons + 25 + multiMarge);
  // Afficher takes a non-null Corps as leave to write to the controls, though they are created
  // further down. Nothing between here and the final call may therefore trigger a refresh.
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int large = multiLargeur - 2 * multiMarge;

  PanelCriteres = CreerControleNomme<TBVSkinPanel>(Corps, "PanelCriteres", {multiMarge, multiHautCriteres, large, multiHauteurCriteres});
  BordureGrille = CreerControleNomme<TBVSkinPanel>(PanelCriteres, "BordureGrille", {0, 0, large, multiHauteurCriteres});
  GrilleCriteres = CreerControleNomme<TBVSkinListe>(BordureGrille, "GrilleCriteres", {0, 0, large, multiHauteurCriteres});
  GrilleCriteres->SetFixedRows(1);
  GrilleCriteres->SetScrollBars(ssNone);
  GrilleCriteres->SetZoKOptions(AvecModification);
  GrilleCriteres->SupprimerColonnes();
  for (int c = 0; c < 6; ++c) {
    TRappelEdition rappel;
    // Only the start, end and step columns get an edit callback; this range must agree with the
    // one given to SetColonneModifiable below.
    if (c >= 1 && c <= 3)
      rappel = [this, c](TZoKCustomList* liste, int, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
        continuer = false;
        // The header row is taken off to get an index into Lignes. A header click gives -1, which
        // becomes a huge unsigned value, so the single test below rejects rows both above and
        // below the data.
        const std::size_t i = static_cast<std::size_t>(ligne - liste->FixedRows());
        if (i >= Lignes.size()) return;
        const TLigneCritereFenetre& l = Lignes[i];
        QString texte = QString::number(c == 1 ? l.Debut : c == 2 ? l.Fin : l.Pas);
        // ValiderEdition counts rows and columns from 1: editing the end of the second criterion
        // has ligne 2 and c 2, so i is 1 and the call receives (2, 3). That call renews Lignes, so
        // the reference l must not be used after it.
        if (EditerCelluleTexte(liste, 0, c, ligne, 10, true, false, ToucheRetour, touche, texte))
          ValiderEdition(static_cast<int>(i + 1), c + 1, texte);
      };
    GrilleCriteres->AjouterColonne(
        multiColonnes[c], multiLargeurs[c], m.Libelles[multiTitres[c]], rappel,
        [this, c](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& r) { PeindreCellule(l, c, ligne, r); }, {},
        [this, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(l, c, r); });
    GrilleCriteres->SetColonneModifiable(multiColonnes[c], c >= 1 && c <= 3);
  }
  GrilleCriteres->InitialiserLignes(static_cast<int>(CriteresGrilleMultiCalcul.size()), 0, 0);
  // The names take the width the grid leaves.
  GrilleCriteres->SetLargeurColonneNommee(
      multiColonnes[0], std::max(multiLargeurs[0], multiLargeurs[0] + large - GrilleCriteres->LargeurNecessaire() - 2));

  // The information panel covers the same rectangle as the grid. Afficher shows and raises it, or
  // hides it to uncover the criteria.
  PanelInfo = CreerControleNomme<TBVSkinPanel>(PanelCriteres, "PanelInfo", {0, 0, large, multiHauteurCriteres});
  const char* infos[] = {"LeMulticalculateur", "ZOKRealise", "Professeurs", "Classes",
                         "Cours", "CetteOperation", "PersonnaliserLesCriteres"};
  // These addresses pair with the names above by position, so both lists must be kept in the same
  // order.
  TBVLabel** champsInfos[] = {&LeMulticalculateur, &ZOKRealise, &Professeurs, &Classes,
                              &Cours, &CetteOperation, &PersonnaliserLesCriteres};
  for (int i = 0; i < 7; ++i) {
    // Entries 2 to 4, the teachers, classes and courses, are indented by 24 pixels instead of 8 to
    // read as a sub-list of the line above.
    const int retrait = i >= 2 && i <= 4 ? 24 : 8;
    *champsInfos[i] = CreerLibelleFiche(PanelInfo, infos[i], {retrait, 10 + i * 24, large - retrait - 8, multiHauteurLigne});
    (*champsInfos[i])->SetCaption(libelle(infos[i]));
  }
  // The bold font is derived from an existing label to keep its family and size, and is reused
  // below for the total and the estimated time.
  QFont gras = LeMulticalculateur->font();
  gras.setBold(true);
  LeMulticalculateur->setFont(gras);

  Panel1 = CreerControleNomme<TBVSkinPanel>(Corps, "Panel1", {multiMarge, multiHautTotal, large, 24});
  LabTotal = CreerLibelleFiche(Panel1, "LabTotal", {8, 3, 220, multiHauteurLigne});
  LabTotal->SetCaption(libelle("LabTotal"));
  LabValTotal = CreerLibelleFiche(Panel1, "LabValTotal", {232, 3, 70, multiHauteurLigne});
  LabValTotal->setFont(gras);
  LabMaximum = CreerLibelleFiche(Panel1, "LabMaximum", {306, 3, 160, multiHauteurLigne});
  LabMaximum->SetCaption(multiTexte(TexteRessource(RS_Maximum)));
  CBIconifier = CreerControleNomme<TBVSkinCheckBox>(Panel1, "CBIconifier", {large - 100, 2, 92, 20});
  CBIconifier->SetCaption(libelle("CBIconifier"));
  CBIconifier->setVisible(false);
  CBIconifier->setEnabled(false);

  // Two equal halves with one margin between them: (544 - 8) / 2 = 268. The right group starts at
  // 16 + 268 = 284 and ends at 552, which leaves the outer margin of 8.
  const int demi = (large - multiMarge) / 2;
  Option = CreerControleNomme<TBVSkinGroupBox>(Corps, "Option", {multiMarge, multiHautOptions, demi, multiHauteurOptions});
  Option->SetCaption(libelle("Option"));
  BoutonSuperposition = CreerControleNomme<TBVSkinCheckBox>(Option, "BoutonSuperposition", {10, 20, demi - 20, 20});
  BoutonSuperposition->SetCaption(libelle("BoutonSuperposition"));
  BoutonSuperposition->OnClick = [this](QWidget*) {
    // The new state is read before the model is called, because a refresh the model triggers
    // during the event would set the box back to the model's old value.
    const bool coche = BoutonSuperposition->Checked();
    Transmettre([coche](TModeleMultiCalcul& x) { x.CliquerSuperposition(coche); });
  };
  LaisserDemiHeureStupide = CreerControleNomme<TBVSkinCheckBox>(Option, "LaisserDemiHeureStupide", {10, 44, demi - 20, 20});
  LaisserDemiHeureStupide->SetCaption(libelle("LaisserDemiHeureStupide"));
  LaisserDemiHeureStupide->OnClick = [this](QWidget*) {
    const bool coche = LaisserDemiHeureStupide->Checked();
    Transmettre([coche](TModeleMultiCalcul& x) { x.CliquerLaisserDemiHeure(coche); });
  };
  GroupBoxRappel = CreerControleNomme<TBVSkinGroupBox>(Corps, "GroupBoxRappel",
                                                       {2 * multiMarge + demi, multiHautOptions, demi, multiHauteurOptions});
  GroupBoxRappel->SetCaption(libelle("GroupBoxRappel"));
  Demipension = CreerLibelleFiche(GroupBoxRappel, "Demipension", {10, 22, 150, multiHauteurLigne});
  Demipension->SetCaption(libelle("Demipension"));
  DemiPensionEtat = CreerLibelleFiche(GroupBoxRappel, "DemiPensionEtat", {164, 22, demi - 174, multiHauteurLigne});
  Repartition = CreerLibelleFiche(GroupBoxRappel, "Repartition", {10, 44, 150, multiHauteurLigne});
  Repartition->SetCaption(libelle("Repartition"));
  RepartitionEtat = CreerLibelleFiche(GroupBoxRappel, "RepartitionEtat", {164, 44, demi - 174, multiHauteurLigne});

  GroupBox3 = CreerControleNomme<TBVSkinGroupBox>(Corps, "GroupBox3", {multiMarge, multiHautFichier, large, multiHauteurFichier});
  GroupBox3->SetCaption(libelle("GroupBox3"));
  LabelNomFichier = CreerLibelleFiche(GroupBox3, "LabelNomFichier", {10, 22, 220, multiHauteurLigne});
  LabelNomFichier->SetCaption(libelle("LabelNomFichier"));
  GBFichierResultat = CreerControleNomme<TBVbsSkinEdit>(GroupBox3, "GBFichierResultat", {234, 19, 200, 22});
  // textEdited fires for the user's typing but not for setText, so the text Afficher writes does
  // not come back to the model as a change.
  QObject::connect(GBFichierResultat, &QLineEdit::textEdited, GBFichierResultat, [this](const QString& texte) {
    Transmettre([t = texte.toStdString()](TModeleMultiCalcul& x) { x.ChangerNomFichier(t); });
  });
  Label3 = CreerLibelleFiche(GroupBox3, "Label3", {10, 48, 100, multiHauteurLigne});
  Label3->SetCaption(libelle("Label3"));
  CheminRepertoire = CreerLibelleFiche(GroupBox3, "CheminRepertoire", {112, 48, large - 112 - 110, multiHauteurLigne});
  ButtonChoixRepertoire = CreerControleNomme<TBVbsSkinButton>(GroupBox3, "ButtonChoixRepertoire", {large - 100, 44, 90, 24});
  ButtonChoixRepertoire->SetCaption(libelle("ButtonChoixRepertoire"));
  ButtonChoixRepertoire->OnClick = [this](QWidget*) { Transmettre([](TModeleMultiCalcul& x) { x.ChoisirRepertoire(); }); };

  GroupBox2 = CreerControleNomme<TBVSkinGroupBox>(Corps, "GroupBox2", {multiMarge, multiHautTemps, large, multiHauteurTemps});
  GroupBox2->SetCaption(libelle("GroupBox2"));
  TempsRestant = CreerLibelleFiche(GroupBox2, "TempsRestant", {10, 20, 180, multiHauteurLigne});
  TempsRestant->SetCaption(libelle("TempsRestant"));
  TempsEstime = CreerLibelleFiche(GroupBox2, "TempsEstime", {194, 20, 160, multiHauteurLigne});
  TempsEstime->setFont(gras);
  Jauge1 = CreerJaugeFiche(GroupBox2, "Jauge1", {10, 40, large - 20, 14});

  BtnDefault = CreerControleNomme<TBVbsSkinButton>(Corps, "BtnDefault", {multiMarge, multiHautBoutons, 200, 25});
  BtnDefault->OnClick = [this](QWidget*) { Transmettre([](TModeleMultiCalcul& x) { x.CliquerDefaut(); }); };
  BoutonLancerCalcul = CreerControleNomme<TBVbsSkinButton>(
      Corps, "BoutonLancerCalcul", {multiLargeur - multiMarge - 2 * 140 - 8, multiHautBoutons, 140, 25});
  BoutonLancerCalcul->SetCaption(libelle("BoutonLancerCalcul"));
  BoutonLancerCalcul->OnClick = [this](QWidget*) { Transmettre([](TModeleMultiCalcul& x) { x.CliquerLancer(); }); };
  BoutonAnnuler = CreerControleNomme<TBVbsSkinButton>(Corps, "BoutonAnnuler",
                                                      {multiLargeur - multiMarge - 140, multiHautBoutons, 140, 25});
  // No caption is given here or to BtnDefault: the model changes both texts, and Afficher copies
  // them.
  BoutonAnnuler->OnClick = [this](QWidget*) { Transmettre([](TModeleMultiCalcul& x) { x.CliquerAnnuler(); }); };
  Afficher();
}

void TFicheMultiCalcul::Afficher() {
  // Writing to the controls can raise events that lead back here through Transmettre; the flag
  // makes such a nested call return at once.
  if (Corps == nullptr || EnAffichage) return;
  EnAffichage = true;
  TModeleMultiCalcul& m = *ModeleFenetre;
  const bool libre = !m.EnCours;
  PanelInfo->setVisible(m.InfoAffichee);
  if (m.InfoAffichee) PanelInfo->raise();
  BtnDefault->SetCaption(multiTexte(m.TexteBtnDefault));
  LabValTotal->SetCaption(multiTexte(m.LabValTotal));
  LabValTotal->SetCouleurPolice(m.CouleurTotal);
  MontrerJaugeModele(*Jauge1, m.Jauge1);
  TempsEstime->SetCaption(multiTexte(m.TempsEstime));
  BoutonLancerCalcul->SetEnabled(m.BoutonLancerActif);
  BoutonAnnuler->SetCaption(multiTexte(m.TexteBoutonAnnuler));
  BoutonSuperposition->SetCoche(m.BoutonSuperposition);
  LaisserDemiHeureStupide->SetCoche(m.LaisserDemiHeureStupide);
  DemiPensionEtat->SetCaption(multiTexte(m.DemiPensionEtat));
  RepartitionEtat->SetCaption(multiTexte(m.RepartitionEtat));
  for (const auto& [label, grasEtat] : {std::pair{DemiPensionEtat, m.DemiPensionEtatGras},
                                        std::pair{RepartitionEtat, m.RepartitionEtatGras}}) {
    QFont f = label->font();
    f.setBold(grasEtat);
    label->setFont(f);
  }
  // setText moves the cursor to the end and drops the selection, so rewriting an identical text on
  // each keystroke would disturb typing in the middle of the name.
  if (GBFichierResultat->text().toStdString() != m.GBFichierResultat)
    GBFichierResultat->setText(multiTexte(m.GBFichierResultat));
  CheminRepertoire->SetCaption(multiTexte(m.CheminRepertoire));
  // The inputs are locked while a run is under way so that its criteria and destination can't be
  // edited. BoutonAnnuler is left out and stays usable; the launch button follows its own flag.
  for (QWidget* w : std::initializer_list<QWidget*>{GrilleCriteres, BoutonSuperposition, BtnDefault, GBFichierResultat,
                                                     LaisserDemiHeureStupide, ButtonChoixRepertoire})
    w->setEnabled(libre);
  // The rows are copied before the grid is invalidated, since the paint callbacks read Lignes and
  // not the model.
  Lignes = m.Lignes();
  GrilleCriteres->Invalidate();
  // The focus request is used once: it is cleared even if the button is disabled and can't take
  // the focus. The button's enabled state was set above, so the test sees the current one.
  if (m.FocusLancer) {
    m.FocusLancer = false;
    if (BoutonLancerCalcul->isEnabled()) BoutonLancerCalcul->setFocus();
  }
  update();
  EnAffichage = false;
}

void TFicheMultiCalcul::ValiderEdition(int ligne, int colonne, const QString& texte) {
  // Rows count from 1, and columns 2 to 4 stand for start, end and step. Anything else is dropped
  // before the subtraction and the cast, which would otherwise give the model a wrapped index or a
  // column that can't be edited.
  if (ligne < 1 || colonne < 2 || colonne > 4) return;
  Transmettre([&](TModeleMultiCalcul& x) {
    x.ModifierCellule(static_cast<std::size_t>(ligne - 1), static_cast<TColonneCritere>(colonne), texte.toStdString());
  });
}

void TFicheMultiCalcul::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // The painter is shared with the list's other cells, so its pen is restored after the title is
  // drawn.
  p->save();
  p->fillRect(VersQRect(rect), VersQColor(liste->FixedColor()));
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  p->drawText(VersQRect(rect), Qt::AlignCenter, multiTexte(ModeleFenetre->Libelles[multiTitres[colonne]]));
  p->restore();
}

void TFicheMultiCalcul::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  // The same unsigned conversion as in the edit callback: a row before the data becomes a huge
  // index and is skipped with the rows past the end.
  const std::size_t i = static_cast<std::size_t>(ligne - liste->FixedRows());
  if (p == nullptr || i >= Lignes.size()) return;
  const TLigneCritereFenetre& l = Lignes[i];
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  if (colonne == 0) {
    const QString nom = multiTexte(l.Libelle) + " ";
    DessinerTexteCellule(*p, rect, 4, 0, nom, DT_VCENTER | DT_SINGLELINE);
    QFont courrier(QStringLiteral("Courier New"));
    // pixelSize is -1 for a font sized in points; 12 pixels then serve as the size.
    courrier.setPixelSize(f.pixelSize() > 0 ? f.pixelSize() : 12);
    p->setFont(courrier);
    TRect reste = rect;
    // The bounds start where the name ends: the left margin of 4 plus the width measured in the
    // bold font that drew it. A name 100 pixels wide, its trailing space included, puts them at
    // Left + 104.
    reste.Left += 4 + QFontMetrics(f).horizontalAdvance(nom);
    DessinerTexteCelluleSansFond(*p, reste, 0, 0, multiTexte(l.Bornes), DT_VCENTER | DT_SINGLELINE);
  } else {
    // The leading zero only fills the place of the name column, so that the column number indexes
    // the table directly: column 4 gives Total and column 5 gives Courant.
    const std::int64_t valeurs[] = {0, l.Debut, l.Fin, l.Pas, l.Total, l.Courant};
    DessinerTexteCellule(*p, rect, 4, 0, QString::number(valeurs[colonne]), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  p->restore();
}

bool TFicheMultiCalcul::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFicheMultiCalcul::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  // Montree pairs the model's calls: Montrer runs once per showing, and again only after hideEvent
  // has called Cacher.
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  // Montrer may have changed the model's state, so the controls are filled again.
  Afficher();
}

void TFicheMultiCalcul::hideEvent(QHideEvent* e) {
  // Hiding from Transmettre also arrives here. A hide event for a window not marked as shown does
  // not reach the model.
  if (Montree) {
    Montree = false;
    ModeleFenetre->Cacher();
  }
  TFenetreCalcul::hideEvent(e);
}

void TFicheMultiCalcul::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // A resize can arrive before Dessiner has created Corps. Corps follows the window, while the
  // controls in it keep their designed positions.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

bool ExecuterFicheMultiCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFicheMultiCalcul(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
}

bool ExecuterFicheMultiCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                              std::int32_t numeroBase, TBVbsSkinData* skin, TParametresMultiCalcul parametres) {
  // False means that there is no such base and no window was opened. True says only that the
  // window was shown, not that a calculation ran.
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  // The window's model works through references to these two locals, so the modal run has to end
  // before this function returns. The launcher takes over parametres, which must not be read
  // afterwards.
  TApplicationMultiCalculProgramme services(application, contexte, numeroBase);
  TLanceurMultiCalculBase lanceur(contexte, numeroBase, std::move(parametres));
  (void)ExecuterFenetreCalcul(
      [&]() -> TFenetreCalcul* { return TFicheMultiCalcul::Creer(contexte, numeroBase, services, lanceur, skin); });
  return true;
}

}  // namespace brevanor
