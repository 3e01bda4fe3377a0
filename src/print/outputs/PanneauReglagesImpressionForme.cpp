/*
 * Builds the print settings panel and keeps its controls in step with the model Panneau. A click
 * or an entry is written to the model first, and the Montrer methods then read it back into the
 * controls where others depend on it. EnActualisation is raised while those methods set states,
 * and the click handlers that test it return at once. Charger fills the font and size lists, loads
 * the model and shows the whole state. Disposer works out the bands, pages and groups from the
 * panel's size and the display flags, and runs again on every resize.
 */
#include "print/outputs/PanneauReglagesImpressionForme.h"

#include <QFontMetrics>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "kernel/Traduire.h"
#include "print/framework/SourcesListes.h"
#include "print/outputs/CibleImprimante.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/SaisieChampImpression.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/Transfert.h"

namespace brevanor {

namespace {
QString TexteQ(const std::string& s) { return QString::fromStdString(s); }

// The text is read as UTF-8, so accented literals show correctly. The width is fixed by the caller
// and does not follow the text.
QLabel* LibellePanneau(QWidget* parent, const char* texte, int x, int y, int l, bool gras = false) {
  auto* label = new QLabel(QString::fromUtf8(texte), parent);
  label->setFont(PoliceKit("Arial", 8, gras));
  label->setGeometry(x, y, l, 17);
  return label;
}

template <class T>
T* CasePanneau(QWidget* parent, const char* texte, int x, int y, int l) {
  // T may be any kit control with a parent constructor and SetCaption; here it serves for radio
  // buttons and check boxes, which thus share one font and height.
  auto* c = new T(parent);
  c->SetCaption(QString::fromUtf8(texte));
  c->setFont(PoliceKit("Arial", 8));
  c->setGeometry(x, y, l, 17);
  return c;
}

// The header boxes side by side from x, each as wide as its caption, so the last one still
// reads whole in a narrow dialog.
void PlacerCasesEntete(const std::array<TBVSkinCheckBox*, 4>& cases, int x) {
  // Each box gets its caption's width plus 22 pixels, and the next starts 6 further on. From x =
  // 90, a caption of 80 gives a box of 102 and puts the next one at 198. The rows and heights are
  // left alone, and empty slots are skipped.
  for (TBVSkinCheckBox* c : cases) {
    if (c == nullptr) continue;
    const int l = QFontMetrics(c->font()).horizontalAdvance(c->Caption()) + 22;
    c->setGeometry(x, c->y(), l, c->height());
    x += l + 6;
  }
}

TBVSkinGroupBox* GroupePanneau(QWidget* parent, const char* texte) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setFont(PoliceKit("Arial", 8));
  g->SetCaption(QString::fromUtf8(texte));
  g->SetBorderWidth(4);
  return g;
}

// The group's client area, where its controls sit (laid over the group's contents).
QWidget* ClientGroupe(TBVSkinGroupBox* g) {
  // The object name is what ClientDe searches for, so it must stay the same in both. The area has
  // no size until Disposer lays it over the group's contents.
  auto* client = new QWidget(g);
  client->setObjectName("ClientGroupe");
  return client;
}
// Only direct children are searched, so the client of a group nested inside is not returned. The
// result is null for a widget that was given no client, which CreerCaseACocher uses as a test.
QWidget* ClientDe(QWidget* g) { return g->findChild<QWidget*>("ClientGroupe", Qt::FindDirectChildrenOnly); }

// The face the kit gives "Arial".
QString FaceArialPanneau() { return QFontInfo(PoliceKit("Arial", 8)).family(); }
}  // namespace

// Creates every control once, band by band from top to bottom, and wires it to the model. The
// captions are defaults that TraduireLegendes may replace, and many positions are provisional
// until Disposer or MontrerCible sets them.
TBVSkinImprimanteListe::TBVSkinImprimanteListe(QWidget* parent)
    : TAvecLienSkin<QWidget>(parent), Jeu(JeuCouleursPredefini(3)) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  setFont(PoliceKit("Arial", 8));
  // Data band.
  GroupeDonnees = GroupePanneau(this, " Données à imprimer ");
  // The client must exist before the radios, which are created inside it through ClientDe.
  ClientGroupe(GroupeDonnees);
  for (int i = 0; i < 3; ++i) {
    RadioDonnees[static_cast<std::size_t>(i)] =
        CasePanneau<TBVSkinRadioButton>(ClientDe(GroupeDonnees), Panneau.Choix[static_cast<std::size_t>(i)].Libelle.c_str(),
                                        10 + 150 * i, 0, 140);
    // The model decides which choice ends up checked; the radios are then set again from it, along
    // with the detail text.
    RadioDonnees[static_cast<std::size_t>(i)]->OnClick = [this, i](QWidget*) {
      if (EnActualisation) return;
      Panneau.CliquerChoix(static_cast<std::uint8_t>(i));
      MontrerDonnees();
    };
  }
  LibelleDetail = LibellePanneau(ClientDe(GroupeDonnees), "Détail :", 15, 22, 400);
  LibelleDetail->hide();
  // Target band.
  BandeCible = new QWidget(this);
  BandeCible->installEventFilter(this);
  TitreCible = LibellePanneau(BandeCible, "   Type de sortie : ", 0, 4, 90);
  const char* cibles[] = {"", "Imprimante", "Email", "PDF"};
  for (int n = 1; n <= 3; ++n) {
    // The target radios start outside the visible band at x = -200 and are moved to the model's
    // positions by MontrerCible. Targets are numbered from 1, so slot 0 of the array is not
    // filled.
    RadioCibles[static_cast<std::size_t>(n)] = CasePanneau<TBVSkinRadioButton>(BandeCible, cibles[n], -200, 4, 78);
    RadioCibles[static_cast<std::size_t>(n)]->SetTransparent(true);
    RadioCibles[static_cast<std::size_t>(n)]->OnClick = [this, n](QWidget*) {
      // A click handler that finds its radio unchecked does nothing, so only the newly chosen
      // target is passed on.
      if (EnActualisation || !RadioCibles[static_cast<std::size_t>(n)]->Checked()) return;
      SetCible(n);
      // The host is told after SetCible, when the model and the controls already show the new
      // target.
      if (Panneau.ChangeCibleOnClick) Panneau.ChangeCibleOnClick();
    };
  }
  // Printer settings.
  PanneauImprimante = new QWidget(this);
  NomImprimante = LibellePanneau(PanneauImprimante, "Nom : Aucune", 10, 4, 400, true);
  LibellePanneau(PanneauImprimante, "Nb. de copies :", 10, 24, 80);
  Copies = new TBVbsSkinComboBox(PanneauImprimante);
  Copies->setGeometry(92, 24, 50, 17);
  for (int i = 1; i <= 50; ++i) Copies->addItem(QString::number(i));
  // Index 0 stands for one copy. Qt emits activated only for a choice made by the user, so setting
  // the index from code does not come back here and no flag is tested.
  QObject::connect(Copies, qOverload<int>(&QComboBox::activated), [this](int i) { Panneau.SetIndexCopies(i); });
  CaseNoirEtBlanc = CasePanneau<TBVSkinCheckBox>(PanneauImprimante, "Impression en noir et blanc", 10, 44, 200);
  LibellePanneau(PanneauImprimante, "Format :", 160, 24, 50);
  NomPapier = LibellePanneau(PanneauImprimante, "", 210, 24, 200, true);
  BtnConfiguration = new TBVbsSkinButton(PanneauImprimante);
  BtnConfiguration->SetCaption("Configuration");
  BtnConfiguration->setToolTip("Configuration");
  BtnConfiguration->setGeometry(420, 20, 100, 24);
  BtnConfiguration->OnClick = [this](QWidget*) { ConfigurerImprimante(); };
  // The model holds the new value before the host's callback runs, so the callback can read it
  // there.
  CaseNoirEtBlanc->OnClick = [this](QWidget*) {
    if (EnActualisation) return;
    Panneau.SetNoirEtBlanc(CaseNoirEtBlanc->Checked());
    if (Panneau.NoirEtBlancOnClickButton) Panneau.NoirEtBlancOnClickButton();
  };
  // E-mail settings.
  PanneauEmail = new QWidget(this);
  CaseImprimable = CasePanneau<TBVSkinCheckBox>(PanneauEmail, "Version imprimable en pièces jointe :", 10, 4, 240);
  CaseApercu = CasePanneau<TBVSkinCheckBox>(PanneauEmail, "Aperçu (*.png) dans le corps du mail", 10, 24, 240);
  CaseAjuster = CasePanneau<TBVSkinCheckBox>(PanneauEmail,
                                             "Ajuster dans l'éditeur de mail du destinataire s'il le permet", 30, 44, 340);
  GenrePieceJointe = new TBVbsSkinComboBox(PanneauEmail);
  GenrePieceJointe->addItems({"mhtml", "pdf"});
  GenrePieceJointe->setGeometry(254, 4, 60, 17);
  // The item's index is stored as the document type: 0 for mhtml, 1 for pdf. Without e-mail
  // options the choice is dropped.
  QObject::connect(GenrePieceJointe, qOverload<int>(&QComboBox::activated), [this](int i) {
    if (TOptionsCibleEmail* m = Panneau.OptionsDeLEmail()) {
      m->TypeDocument = static_cast<std::uint8_t>(i);
      if (Panneau.OptionsMailOnClick) Panneau.OptionsMailOnClick();
    }
  });
  CaseAjuster->OnClick = [this](QWidget*) {
    if (TOptionsCibleEmail* m = Panneau.OptionsDeLEmail(); m != nullptr && !EnActualisation) {
      m->AjusterDansEditeur = CaseAjuster->Checked();
      if (Panneau.OptionsMailOnClick) Panneau.OptionsMailOnClick();
    }
  };
  // The whole target state is shown again because the attachment type may be chosen only while the
  // printable version is ticked.
  CaseImprimable->OnClick = [this](QWidget*) {
    if (EnActualisation) return;
    Panneau.SetDocumentImprimable(CaseImprimable->Checked());
    MontrerCible();
  };
  // As for the printable version, a refresh is needed: the adjust box is enabled only while the
  // preview is ticked.
  CaseApercu->OnClick = [this](QWidget*) {
    if (EnActualisation) return;
    Panneau.SetApercuDansEditeur(CaseApercu->Checked());
    MontrerCible();
  };
  CreerReglagesImage(PanneauEmail, CibleImpEmail);
  // PDF settings.
  PanneauPDF = new QWidget(this);
  CreerReglagesImage(PanneauPDF, CibleImpPDF);
  CaseUnDocument = CasePanneau<TBVSkinCheckBox>(PanneauPDF, "Un document *.pdf par ressource", 10, 4, 240);
  // Both PDF boxes are created on the same row. MontrerCible moves this one down to 24 when the
  // box for one document per resource is shown, and leaves it at 4 otherwise.
  CaseOuverture = CasePanneau<TBVSkinCheckBox>(PanneauPDF, "Ouvrir le dossier à 'issue de la génération", 10, 4, 260);
  CaseUnDocument->OnClick = [this](QWidget*) {
    if (TOptionsCiblePDF* d = Panneau.OptionsDuPDF(); d != nullptr && !EnActualisation) {
      d->UnDocumentParRessource = CaseUnDocument->Checked();
      if (Panneau.OptionsPDFOnClick) Panneau.OptionsPDFOnClick();
    }
  };
  CaseOuverture->OnClick = [this](QWidget*) {
    if (TOptionsCiblePDF* d = Panneau.OptionsDuPDF(); d != nullptr && !EnActualisation) {
      d->OuvertureDossier = CaseOuverture->Checked();
      if (Panneau.OptionsPDFOnClick) Panneau.OptionsPDFOnClick();
    }
  };
  // Pages.
  PagesReglages = new TBVbsSkinPageControl(this);
  // The order of the pages is relied on elsewhere: PlacerDansPage numbers them from 1 and the
  // display flags and captions use their index from 0.
  const char* onglets[] = {"Mise en page", "Contenu", "Options", "Autres Options", "Paramètres e-mail"};
  for (std::size_t i = 0; i < PagesListe.size(); ++i)
    PagesListe[i] = new TBVbsSkinTabSheet(PagesReglages, QString::fromUtf8(onglets[i]));
  QWidget* page1 = PagesListe[0];
  // The sizes of the first two pages feed the layout of their groups, so their resizes are watched
  // and lead back to Disposer.
  page1->installEventFilter(this);
  PagesListe[1]->installEventFilter(this);
  GroupePolice = GroupePanneau(page1, " Police ");
  QWidget* police = ClientGroupe(GroupePolice);
  Polices = new TBVbsSkinComboBox(police);
  Polices->setGeometry(0, 0, 200, 17);
  Tailles = new TBVbsSkinComboBox(police);
  Tailles->setGeometry(90, 22, 50, 17);
  LibellePanneau(police, "Taille standard", 0, 22, 88);
  // The font is passed by name, not by index, since the list depends on the families installed.
  QObject::connect(Polices, qOverload<int>(&QComboBox::activated),
                   [this](int) { Panneau.SetPolice(Polices->currentText().toStdString()); });
  QObject::connect(Tailles, qOverload<int>(&QComboBox::activated), [this](int i) { Panneau.SetIndexTaille(i); });
  GroupeOrientation = GroupePanneau(page1, " Orientation ");
  RadioPortrait = CasePanneau<TBVSkinRadioButton>(ClientGroupe(GroupeOrientation), "Portrait", 4, 0, 70);
  RadioPaysage = CasePanneau<TBVSkinRadioButton>(ClientDe(GroupeOrientation), "Paysage", 4, 20, 70);
  // Each radio reports only when it becomes checked, so one change of orientation gives one call
  // to the model.
  RadioPortrait->OnClick = [this](QWidget*) {
    if (!EnActualisation && RadioPortrait->Checked()) Panneau.CliquerOrientation(true);
  };
  RadioPaysage->OnClick = [this](QWidget*) {
    if (!EnActualisation && RadioPaysage->Checked()) Panneau.CliquerOrientation(false);
  };
  GroupeMarges = GroupePanneau(page1, " Marges (cm) ");
  QWidget* marges = ClientGroupe(GroupeMarges);
  const char* cotes[] = {"Gauche :", "Haut :", "Droite :", "Bas :"};
  for (int c = 0; c < 4; ++c) {
    // The fields form two columns: top and bottom at x = 0, left and right at x = 96, with left
    // and top on the first row. Captions and fields are both indexed by the side's number.
    const int x = (c == CoteMargeHaut || c == CoteMargeBas) ? 0 : 96;
    const int y = (c == CoteMargeHaut || c == CoteMargeGauche) ? 0 : 20;
    LibellePanneau(marges, cotes[c], x + 4, y, 46);
    QLabel* champ = LibellePanneau(marges, "", x + 50, y, 40);
    champ->setAutoFillBackground(true);
    champ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The margins are labels, not edit boxes: the event filter opens an editor over the one
    // clicked.
    champ->installEventFilter(this);
    Marges[static_cast<std::size_t>(c)] = champ;
  }
  GroupeEntete = GroupePanneau(page1, " Entête et pied de page ");
  QWidget* entete = ClientGroupe(GroupeEntete);
  LibellePanneau(entete, "Entête :", 4, 0, 80);
  const char* entetes[] = {"Date et heure", "Numéro de page", "Nom de base", "Nom de l'établissement"};
  for (int i = 0; i < 4; ++i) {
    CasesEntete[static_cast<std::size_t>(i)] = CasePanneau<TBVSkinCheckBox>(entete, entetes[i], 90 + 125 * i, 0, i == 3 ? 160 : 122);
    CasesEntete[static_cast<std::size_t>(i)]->OnClick = [this, i](QWidget*) {
      if (!EnActualisation)
        Panneau.SetEnTete(static_cast<TPanneauReglagesImpression::TEnTeteImp>(i),
                          CasesEntete[static_cast<std::size_t>(i)]->Checked());
    };
  }
  // The x positions given in the loop were provisional; the boxes are now packed by the real width
  // of their captions.
  PlacerCasesEntete(CasesEntete, 90);
  LibellePanneau(entete, "Titre de page :", 4, 22, 84);
  CaseTitre = CasePanneau<TBVSkinCheckBox>(entete, "", 90, 22, 17);
  EditionTitre = new TBVbsSkinEdit(entete);
  EditionTitre->setMaxLength(250);
  LibellePanneau(entete, "Pied de page :", 4, 44, 84);
  CasePied = CasePanneau<TBVSkinCheckBox>(entete, "", 90, 44, 17);
  EditionPied = new TBVbsSkinEdit(entete);
  EditionPied->setMaxLength(250);
  // The text field follows its box: it can be typed in only while the box is ticked, and its text
  // is kept when the box is cleared.
  CaseTitre->OnClick = [this](QWidget*) {
    if (EnActualisation) return;
    Panneau.SetAvecTitre(CaseTitre->Checked());
    EditionTitre->setEnabled(CaseTitre->Checked());
  };
  CasePied->OnClick = [this](QWidget*) {
    if (EnActualisation) return;
    Panneau.SetAvecPied(CasePied->Checked());
    EditionPied->setEnabled(CasePied->Checked());
  };
  // textEdited is emitted for typing only, so a setText made by the panel does not write the text
  // back to the model.
  QObject::connect(EditionTitre, &QLineEdit::textEdited, [this](const QString& t) { Panneau.SetTitre(t.toStdString()); });
  QObject::connect(EditionPied, &QLineEdit::textEdited, [this](const QString& t) { Panneau.SetPied(t.toStdString()); });
  GroupeColonnes = GroupePanneau(PagesListe[1], " Personnalisation des colonnes ");
  TransfertColonnes = new TBVSkinTransfert(GroupeColonnes);
  // The transfer list asks the dialog, else the column manager, else allows.
  TransfertColonnes->SurRequetePassage = [this](QWidget* s, std::uint32_t e) {
    // The handler and the manager are both looked up at the time of the call, so either may be set
    // or replaced after the panel is built.
    if (OnZokSelectionSurRequetePassage) return OnZokSelectionSurRequetePassage(s, e);
    return Panneau.Gestionnaire == nullptr || Panneau.Gestionnaire->AutoriserPassage(e);
  };
  TransfertColonnes->SurAutoriserBoutonBas = [this](QWidget* s) {
    if (OnZokSelectionSurAutoriserBoutonBas) return OnZokSelectionSurAutoriserBoutonBas(s);
    return Panneau.Gestionnaire == nullptr || Panneau.Gestionnaire->AutoriserBoutonBas();
  };
  TransfertColonnes->SurAutoriserBoutonHaut = [this](QWidget* s) {
    if (OnZokSelectionSurAutoriserBoutonHaut) return OnZokSelectionSurAutoriserBoutonHaut(s);
    return Panneau.Gestionnaire == nullptr || Panneau.Gestionnaire->AutoriserBoutonHaut();
  };
  // A handler of the dialog takes the manager's place entirely; the two are not called in turn.
  // With neither, the change is simply not reported.
  TransfertColonnes->OnListeChange = [this](QWidget* s) {
    if (OnZokSelectionListeChange)
      OnZokSelectionListeChange(s);
    else if (Panneau.Gestionnaire != nullptr)
      Panneau.Gestionnaire->ListeModifiee();
  };
  TransfertColonnes->OnClicDown = [this](QWidget* s, std::uint32_t haute, std::uint32_t basse) {
    if (OnZokSelectionClickBoutonBas)
      OnZokSelectionClickBoutonBas(s, haute, basse);
    else if (Panneau.Gestionnaire != nullptr)
      Panneau.Gestionnaire->ClicBoutonBas(haute, basse);
  };
  TransfertColonnes->OnClicUp = [this](QWidget* s, std::uint32_t haute, std::uint32_t basse) {
    if (OnZokSelectionClickBoutonHaut)
      OnZokSelectionClickBoutonHaut(s, haute, basse);
    else if (Panneau.Gestionnaire != nullptr)
      Panneau.Gestionnaire->ClicBoutonHaut(haute, basse);
  };
  // Buttons.
  BandeBoutons = new QWidget(this);
  BtnApercu = new TBVbsSkinButton(BandeBoutons);
  BtnApercu->SetCaption(QString::fromUtf8("Aperçu"));
  BtnImprimer = new TBVbsSkinButton(BandeBoutons);
  BtnImprimer->SetCaption(QString::fromUtf8("Imprimer"));
  BtnFermer = new TBVbsSkinButton(BandeBoutons);
  BtnFermer->SetCaption(QString::fromUtf8("Fermer"));
  BtnApercu->OnClick = [this](QWidget*) { Panneau.CliquerBouton(1); };
  BtnImprimer->OnClick = [this](QWidget*) { Panneau.CliquerBouton(2); };
  // Closes the window that holds the panel. When the panel is itself the window, the click does
  // nothing.
  BtnFermer->OnClick = [this](QWidget*) {
    if (QWidget* w = window(); w != this) w->close();
  };
  // Each entry pairs a setter with a translation key and the text put before and after the
  // translation. The data choices are written into the model rather than onto the radios, so they
  // appear only at the next MontrerDonnees.
  Legendes = {
      {[this](const QString& t) { GroupeDonnees->SetCaption(t); }, "VclQrImprimanteRessourceAImprimer", " ", " "},
      {[this](const QString& t) { Panneau.Choix[0].Libelle = Panneau.Choix[0].LibelleAffiche = t.toStdString(); },
       "VclQrImprimanteSelection", "", ""},
      {[this](const QString& t) { Panneau.Choix[1].Libelle = Panneau.Choix[1].LibelleAffiche = t.toStdString(); },
       "VclQrImprimanteExtraction", "", ""},
      {[this](const QString& t) { Panneau.Choix[2].Libelle = Panneau.Choix[2].LibelleAffiche = t.toStdString(); },
       "VclQrImprimanteTout", "", ""},
      {[this](const QString& t) { TitreCible->setText(t); }, "VclQrImprimanteTypeDeSortie", "   ", " :"},
      {[this](const QString& t) { RadioCibles[1]->SetCaption(t); }, "VclQrImprimanteSortieImprimante", "", ""},
      {[this](const QString& t) { RadioCibles[2]->SetCaption(t); }, "VclQrImprimanteSortieEmail", "", ""},
      {[this](const QString& t) { RadioCibles[3]->SetCaption(t); }, "VclQrImprimanteSortiePdf", "", ""},
      {[this](const QString& t) { CaseNoirEtBlanc->SetCaption(t); }, "VclQrImprimanteImpressionNoirEtBlanc", "", ""},
      {[this](const QString& t) { CaseImprimable->SetCaption(t); }, "VclQrImprimanteVersionImprimable", "", ""},
      {[this](const QString& t) { CaseApercu->SetCaption(t); }, "VclQrImprimanteApercuEmail", "", ""},
      {[this](const QString& t) { CaseAjuster->SetCaption(t); }, "VclQrImprimanteAjusterDansEditeur", "", ""},
      {[this](const QString& t) { GenrePieceJointe->setItemText(0, t); }, "VclQrImprimanteMHtml", "", ""},
      {[this](const QString& t) { GenrePieceJointe->setItemText(1, t); }, "VclQrImprimantePdf", "", ""},
      {[this](const QString& t) { CaseUnDocument->SetCaption(t); }, "VclQrImprimanteUnDocumentParRessource", "", ""},
      {[this](const QString& t) { CaseOuverture->SetCaption(t); }, "VclQrImprimanteOuvertureDossier", "", ""},
      {[this](const QString& t) { PagesListe[0]->SetCaption(t); }, "VclQrImprimanteMiseenpage", "", ""},
      {[this](const QString& t) { PagesListe[1]->SetCaption(t); }, "VclQrImprimanteContenu", "", ""},
      {[this](const QString& t) { PagesListe[2]->SetCaption(t); }, "VclQrImprimanteOptions", "", ""},
      {[this](const QString& t) { PagesListe[3]->SetCaption(t); }, "VclQrImprimanteAutresOptions", "", ""},
      {[this](const QString& t) { PagesListe[4]->SetCaption(t); }, "VclQrImprimanteParametreEmail", "", ""},
      {[this](const QString& t) { GroupePolice->SetCaption(t); }, "VclQrImprimantePolice", " ", " "},
      {[this](const QString& t) { GroupeOrientation->SetCaption(t); }, "VclQrImprimanteOrientation", " ", " "},
      {[this](const QString& t) { RadioPortrait->SetCaption(t); }, "VclQrImprimantePortrait", "", ""},
      {[this](const QString& t) { RadioPaysage->SetCaption(t); }, "VclQrImprimantePaysage", "", ""},
      {[this](const QString& t) { GroupeMarges->SetCaption(t); }, "VclQrImprimanteMargescm", " ", " "},
      {[this](const QString& t) { GroupeEntete->SetCaption(t); }, "VclQrImprimanteTitreDePageEtPiedDePage", " ", " "},
      {[this](const QString& t) { CasesEntete[0]->SetCaption(t); }, "VclQrImprimanteDateEtHeure", "", ""},
      {[this](const QString& t) { CasesEntete[1]->SetCaption(t); }, "VclQrImprimanteNumeroPage", "", ""},
      {[this](const QString& t) { CasesEntete[3]->SetCaption(t); }, "VclQrImprimanteNomEtablissement", "", ""},
      {[this](const QString& t) { GroupeColonnes->SetCaption(t); }, "VclQrImprimanteGroupBoxContenu", " ", " "},
      {[this](const QString& t) { BtnApercu->SetCaption(t); }, "VclQrImprimanteApercu", "", ""},
      {[this](const QString& t) { BtnFermer->SetCaption(t); }, "VclQrImprimanteFermer", "", ""},
  };
  // Applied last because it recolours the target band's title and radios, which must exist by now.
  AppliquerSkin(nullptr);
}

TBVSkinImprimanteListe::~TBVSkinImprimanteListe() = default;

// The model keeps the address of an object that lives inside the list control. Pass nullptr before
// that control is destroyed; this clears both pointers.
void TBVSkinImprimanteListe::SetListeParametrable(TBVSkinListeParametrable* liste) {
  Organisateur = liste;
  Panneau.Organisateur = liste == nullptr ? nullptr : &liste->Modele();
}

void TBVSkinImprimanteListe::TraduireLegendes() {
  std::string configuration;
  // One key serves as a probe: if it has no translation, all the default captions stay as they are
  // and the method ends here.
  TraduireCle("VclQrImprimanteConfiguration", configuration);
  if (configuration.empty()) return;
  for (const TLegende& l : Legendes) {
    std::string t;
    TraduireCle(l.Cle, t);
    // A key without a translation keeps its caption. For the target band's title, three spaces go
    // before the translated text and " :" after it.
    if (!t.empty()) l.Poser(TexteQ(l.Avant + t + l.Apres));
  }
  // Translated captions have other widths, so the header boxes are packed again from the same
  // start.
  PlacerCasesEntete(CasesEntete, 90);
}

// The order matters: the lists are filled before the model's state is shown in them, and the
// translation comes before MontrerDonnees because the data choices' captions pass through the
// model.
void TBVSkinImprimanteListe::Charger() {
  QStringList familles = QFontDatabase::families();
  familles.sort(Qt::CaseInsensitive);
  Polices->clear();
  Polices->addItems(familles);
  // Tries "Arial" by name, then the face the system really gives for it, and at last the first
  // family, so that something is selected whenever the list is not empty.
  if (Polices->Selectionner("Arial") < 0 && Polices->Selectionner(FaceArialPanneau()) < 0 && Polices->count() > 0)
    Polices->setCurrentIndex(0);
  Tailles->clear();
  for (int t = Panneau.TailleFontMin(); t <= Panneau.TailleFontMax(); ++t) Tailles->addItem(QString::number(t));
  // Item 0 is the smallest size, so size 8 is at 8 minus the minimum: index 2 when the sizes start
  // at 6. If 8 is outside the range the first size is taken.
  if (Tailles->count() > 0)
    Tailles->setCurrentIndex(8 >= Panneau.TailleFontMin() && 8 <= Panneau.TailleFontMax() ? 8 - Panneau.TailleFontMin() : 0);
  Copies->setCurrentIndex(0);
  // The host fills the transfer list before the model loads.
  if (OnDefinirContenuListe) OnDefinirContenuListe(TransfertColonnes);
  Panneau.Charger();
  TraduireLegendes();
  MontrerDonnees();
  MontrerCible();
  MontrerPage();
  Disposer();
}

void TBVSkinImprimanteListe::AppliquerSkin(TBVbsSkinData* donnees) {
  // With no skin given the current colours are kept and applied again, as at the end of the
  // constructor.
  if (donnees != nullptr) Jeu = donnees->SkinJeuxCouleurs();
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, VersQColor(Jeu.Foncee));
  pal.setColor(QPalette::Window, VersQColor(Jeu.Light));
  setPalette(pal);
  // The target band's texts in the first colour over its fifth.
  QPalette bande = TitreCible->palette();
  bande.setColor(QPalette::WindowText, VersQColor(Jeu.Light));
  TitreCible->setPalette(bande);
  for (int n = 1; n <= 3; ++n) RadioCibles[static_cast<std::size_t>(n)]->SetCouleurPolice(Jeu.Light);
  // The panel paints its own background from these colours, so it has to be redrawn.
  update();
}

// The model takes the count and the choice of showing it; the radios are then read again, since
// captions and states are the model's.
void TBVSkinImprimanteListe::SetNombreSelection(std::int32_t n, bool afficher) {
  Panneau.SetNombreSelection(n, afficher);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetNombreExtraction(std::int32_t n, bool afficher) {
  Panneau.SetNombreExtraction(n, afficher);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetNombreTout(std::int32_t n, bool afficher) {
  Panneau.SetNombreTout(n, afficher);
  MontrerDonnees();
}

void TBVSkinImprimanteListe::SetCible(std::int32_t numero) {
  Panneau.SetCible(numero);
  MontrerCible();
  // The title, the font, the header boxes and the footer are not covered by MontrerCible, so the
  // page is shown again as well.
  MontrerPage();
}

void TBVSkinImprimanteListe::MontrerDonnees() {
  // This is a plain flag and not a counter: a nested method that lowered it would let the
  // remaining handlers fire. For this reason the Montrer methods that raise it are called one
  // after another and not from within each other.
  EnActualisation = true;
  for (std::size_t i = 0; i < RadioDonnees.size(); ++i) {
    const TPanneauReglagesImpression::TChoixDonnee& c = Panneau.Choix[i];
    RadioDonnees[i]->SetCaption(TexteQ(c.LibelleAffiche));
    RadioDonnees[i]->setEnabled(c.Actif);
    RadioDonnees[i]->setVisible(c.Visible);
    RadioDonnees[i]->SetCoche(c.Coche);
  }
  LibelleDetail->setVisible(B_DetailRessources);
  LibelleDetail->setText(TexteQ(Panneau.Detail()));
  EnActualisation = false;
  // Placed again because showing or hiding the detail line changes the height of the data band and
  // so moves all that lies below it.
  Disposer();
}

void TBVSkinImprimanteListe::MontrerCible() {
  EnActualisation = true;
  const std::int32_t n = Panneau.NumeroCible();
  for (int k = 1; k <= 3; ++k) {
    TBVSkinRadioButton* r = RadioCibles[static_cast<std::size_t>(k)];
    // A negative x means that the target is not offered: its radio is hidden and keeps its old
    // place. From 0 upwards the value is the radio's position in the band.
    const std::int32_t x = Panneau.XChoixCible[static_cast<std::size_t>(k)];
    r->setVisible(x >= 0);
    if (x >= 0) r->move(x, 4);
    r->SetCoche(k == n);
  }
  // The three panels occupy the same rectangle, so only the current target's may be visible.
  PanneauImprimante->setVisible(n == CibleImpImprimante);
  PanneauEmail->setVisible(n == CibleImpEmail);
  PanneauPDF->setVisible(n == CibleImpPDF);
  CaseNoirEtBlanc->SetCoche(Panneau.NoirEtBlanc());
  if (const TOptionsCibleImprimante* o = Panneau.OptionsImprimante())
    Copies->setCurrentIndex(std::clamp(o->Copies, 1, 50) - 1);
  BtnImprimer->SetCaption(TexteQ(TraduireOuCle(Panneau.CleBoutonImprimer)));
  PagesListe[4]->SetTabVisible(Panneau.PageEmailVisible);
  GroupeOrientation->setEnabled(Panneau.OrientationActive);
  RadioPortrait->SetCoche(Panneau.EstPortrait());
  RadioPaysage->SetCoche(!Panneau.EstPortrait());
  // The margins are read again as text from the model, so the fields show what it holds for the
  // current target.
  for (int c = 0; c < 4; ++c) Marges[static_cast<std::size_t>(c)]->setText(TexteQ(Panneau.TexteMarge(c)));
  // The options are null when there is no e-mail target; the controls then keep their previous
  // state.
  if (const TOptionsCibleEmail* m = Panneau.OptionsDeLEmail()) {
    CaseImprimable->SetCoche(m->DocumentImprimable);
    CaseApercu->SetCoche(m->ApercuDansEditeur);
    CaseAjuster->SetCoche(m->AjusterDansEditeur);
    // Adjusting applies to the preview in the message body, so the box is greyed without it. Its
    // tick is shown all the same and is not lost.
    CaseAjuster->setEnabled(m->ApercuDansEditeur);
    GenrePieceJointe->setCurrentIndex(m->TypeDocument == 0 ? 0 : 1);
    GenrePieceJointe->setEnabled(m->DocumentImprimable);
  }
  if (const TOptionsCiblePDF* d = Panneau.OptionsDuPDF()) {
    CaseUnDocument->SetCoche(d->UnDocumentParRessource);
    CaseOuverture->SetCoche(d->OuvertureDossier);
  }
  MontrerImage(CibleImpEmail);
  MontrerImage(CibleImpPDF);
  MontrerImprimante();
  CaseUnDocument->setVisible(AffichagePDFUnDocumentParRessource);
  // Takes the first row when the box above it is hidden, so no gap is left.
  CaseOuverture->move(10, AffichagePDFUnDocumentParRessource ? 24 : 4);
  EnActualisation = false;
}

// Shows the optional tabs and groups according to the host's flags, then the title, font, header
// and footer from the model. Changing one of these flags has no visible effect until this runs.
void TBVSkinImprimanteListe::MontrerPage() {
  EnActualisation = true;
  PagesListe[1]->SetTabVisible(Contenu_Affichage);
  PagesListe[2]->SetTabVisible(Options_Affichage);
  PagesListe[3]->SetTabVisible(Options2_Affichage);
  GroupePolice->setVisible(AvecChoixPolice);
  GroupeOrientation->setVisible(AvecChoixOrientation);
  GroupeMarges->setVisible(AvecChoixMarges);
  for (int i = 0; i < 4; ++i)
    CasesEntete[static_cast<std::size_t>(i)]->SetCoche(
        Panneau.EnTete(static_cast<TPanneauReglagesImpression::TEnTeteImp>(i)));
  if (const TOptionsImprimableListe* l = Panneau.OptionsListe()) {
    CaseTitre->SetCoche(l->AvecTitre);
    EditionTitre->setText(TexteQ(l->Titre));
    EditionTitre->setEnabled(l->AvecTitre);
    // The list font, the kit's face of "Arial" for it, else the first; written back.
    const QString nom = l->Police.Nom == "Arial" ? FaceArialPanneau() : TexteQ(l->Police.Nom);
    if (Polices->Selectionner(TexteQ(l->Police.Nom)) < 0 && Polices->Selectionner(nom) < 0 && Polices->count() > 0)
      Polices->setCurrentIndex(0);
    // When the wanted font is not installed, the first family is selected; its name differs from
    // nom and is written to the model, which then holds the font shown.
    if (Polices->currentText() != nom) Panneau.SetPolice(Polices->currentText().toStdString());
    // Before Charger has filled the sizes there is no index to select, so nothing is written back
    // to the model. Afterwards the index really held by the box is stored, to keep the two in
    // agreement.
    if (Tailles->count() > 0) {
      Tailles->setCurrentIndex(Panneau.IndexTaille());
      Panneau.SetIndexTaille(Tailles->currentIndex());
    }
  }
  if (Panneau.Rapport != nullptr) {
    const TOptionsRapport& o = Panneau.Rapport->Options();
    CasePied->SetCoche(o.AvecPied);
    EditionPied->setEnabled(o.AvecPied);
    // The field edits a single line, so only the first footer line is shown, or an empty text when
    // there is none.
    EditionPied->setText(o.LignesPied.empty() ? QString() : TexteQ(o.LignesPied.front()));
  }
  EnActualisation = false;
}

// The model updates itself first; the three displays then read from it, each raising and lowering
// the flag in its turn.
void TBVSkinImprimanteListe::ActualiserControles() {
  Panneau.ActualiserControles();
  MontrerDonnees();
  MontrerCible();
  MontrerPage();
}

void TBVSkinImprimanteListe::PlacerDansPage(int page, QWidget* controle) {
  // Pages are numbered from 1 to 5; any other number, or a null control, is ignored.
  if (page < 1 || page > 5 || controle == nullptr) return;
  controle->setParent(PagesListe[static_cast<std::size_t>(page - 1)]);
  // Qt hides a widget when its parent changes and moves it to (0, 0), so it must be shown again
  // and then positioned by the caller.
  controle->show();
}

bool TBVSkinImprimanteListe::SaisirMarge(int cote, const std::string& saisie) {
  const bool ok = Panneau.SaisirMarge(cote, saisie);
  // The text is taken back from the model even after a refusal, so the field returns to the margin
  // in force rather than keeping the rejected entry. The side indexes the array directly and must
  // be 0 to 3.
  Marges[static_cast<std::size_t>(cote)]->setText(TexteQ(Panneau.TexteMarge(cote)));
  return ok;
}

void TBVSkinImprimanteListe::CreerReglagesImage(QWidget* panneau, std::int32_t cible) {
  // The e-mail and PDF panels have the same image settings, stored in slot 0 for e-mail and slot 1
  // for PDF.
  TReglagesImage& r = Images[cible == CibleImpPDF ? 1 : 0];
  LibellePanneau(panneau, "Format :", 380, 4, 46);
  const char* formats[] = {"A5", "A4", "A3", "Personnalisé"};
  for (int f = 0; f < 4; ++f) {
    // The three paper formats sit side by side at x = 428, 472 and 516; the custom one, which
    // needs more room, goes on the row below.
    r.Formats[static_cast<std::size_t>(f)] =
        CasePanneau<TBVSkinRadioButton>(panneau, formats[f], f < 3 ? 428 + 44 * f : 428, f < 3 ? 4 : 24, f < 3 ? 42 : 100);
    // The format's index is also its code in the model. The whole target is shown again because
    // the size fields open only for the custom format, number 3.
    r.Formats[static_cast<std::size_t>(f)]->OnClick = [this, cible, f](QWidget*) {
      if (EnActualisation || !Images[cible == CibleImpPDF ? 1 : 0].Formats[static_cast<std::size_t>(f)]->Checked()) return;
      Panneau.SetFormatImage(cible, static_cast<std::uint8_t>(f));
      MontrerCible();
    };
  }
  const char* cotes[] = {"L :", "H :"};
  for (int k = 0; k < 2; ++k) {
    const int x = 380 + 100 * k;
    LibellePanneau(panneau, cotes[k], x, 44, 18);
    QLabel* champ = LibellePanneau(panneau, "", x + 18, 44, 38);
    champ->setAutoFillBackground(true);
    champ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // These labels behave like the margins: a click caught by the event filter opens the editor.
    champ->installEventFilter(this);
    r.Tailles[static_cast<std::size_t>(k)] = champ;
    auto* unite = new TBVbsSkinComboBox(panneau);
    unite->addItems({"mm", "px"});
    unite->setGeometry(x + 58, 44, 40, 17);
    // Width and height have a box each but share one unit per target, so a change in either is
    // shown again in both.
    QObject::connect(unite, qOverload<int>(&QComboBox::activated), [this, cible](int i) {
      Panneau.SetUniteImage(cible, static_cast<std::uint8_t>(i));
      MontrerImage(cible);
    });
    r.Unites[static_cast<std::size_t>(k)] = unite;
  }
}

// Reads one target's image settings from the model. When the target is absent no format is checked
// and the size and unit fields are disabled.
void TBVSkinImprimanteListe::MontrerImage(std::int32_t cible) {
  const TReglagesImage& r = ReglagesImage(cible);
  const bool present = Panneau.ACible(cible);
  const std::uint8_t format = Panneau.FormatImage(cible);
  const bool perso = present && format == 3;
  for (int f = 0; f < 4; ++f) r.Formats[static_cast<std::size_t>(f)]->SetCoche(present && f == format);
  for (int k = 0; k < 2; ++k) {
    // k = 0 is the width and k = 1 the height, the same order as the labels created for them.
    r.Tailles[static_cast<std::size_t>(k)]->setText(TexteQ(Panneau.TexteTailleImage(cible, k == 0)));
    r.Tailles[static_cast<std::size_t>(k)]->setEnabled(perso);
    r.Unites[static_cast<std::size_t>(k)]->setEnabled(perso);
    r.Unites[static_cast<std::size_t>(k)]->setCurrentIndex(Panneau.UniteImage(cible) == 0 ? 0 : 1);
  }
}

void TBVSkinImprimanteListe::MontrerImprimante() {
  // The cast gives null when there is no printer target or when it is of another class; the name
  // then reads as none and the paper stays empty.
  auto* cible = dynamic_cast<TCibleRapportImprimante*>(Panneau.Cibles.GetCible(CibleImpImprimante));
  std::string nom, papier;
  if (cible != nullptr) {
    const auto& imprimantes = cible->Imprimante.Imprimantes();
    // The index is not asked for when no printer is installed. It is then checked against the
    // list, so an index out of range also shows as no printer.
    const int i = imprimantes.empty() ? -1 : cible->Imprimante.IndiceImprimante();
    if (i >= 0 && static_cast<std::size_t>(i) < imprimantes.size()) nom = imprimantes[static_cast<std::size_t>(i)].Nom;
    const TOptionsCibleImprimante& o = cible->OptionsImprimante();
    // The paper is stored as a code, so its name is looked up among the target's formats; with no
    // match the label is left empty.
    for (const auto& f : o.FormatsPapier)
      if (f.Code == o.FormatPapier) papier = f.Nom;
  }
  const QString nomAffiche = nom.empty() ? TexteQ(TraduireOuCle("VclQrImprimanteAucune")) : TexteQ(nom);
  NomImprimante->setText(TexteQ(TraduireOuCle("VclQrImprimanteNom")) + " : " + nomAffiche);
  // The label has a fixed width, so the tooltip gives a long printer name in full.
  NomImprimante->setToolTip(NomImprimante->text());
  NomPapier->setText(TexteQ(papier));
}

void TBVSkinImprimanteListe::ConfigurerImprimante() {
  TCibleRapport* cible = Panneau.Cibles.GetCible(CibleImpImprimante);
  if (cible == nullptr) return;
  // The target's settings are written before the dialog opens and read back after it is accepted,
  // so the dialog starts from the panel's choices.
  cible->EcrireParametres();
  bool confirme = false;
  // A function supplied by the host replaces the Qt dialog and gives the answer itself.
  if (DialogueImpression) {
    confirme = DialogueImpression(*cible);
  } else if (auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(cible)) {
    // The Qt dialog needs a QPrinter; with any other handle nothing opens and confirme stays
    // false, as after a cancel.
    if (auto* qprinter = dynamic_cast<QPrinter*>(imprimante->Imprimante.Handle())) {
      QPrintDialog dialogue(qprinter, this);
      confirme = dialogue.exec() == QDialog::Accepted;
    }
  }
  if (confirme) {
    (void)cible->LireParametres();  // whether the paper changed: shown below in any case
    MontrerCible();
    // Called last, when the model and the controls already hold the new printer settings.
    if (Panneau.ConfigurationOnClickButton) Panneau.ConfigurationOnClickButton();
  }
  // The device margins are read again whether the dialog was accepted or cancelled.
  if (auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(cible)) imprimante->LireMargesPeripherique();
}

bool TBVSkinImprimanteListe::SaisirTailleImage(std::int32_t cible, bool largeur, const std::string& saisie) {
  const bool ok = Panneau.SaisirTailleImage(cible, largeur, saisie);
  // Only an accepted size changes what is displayed; after a refusal the field still shows the
  // former one.
  if (ok) MontrerCible();
  return ok;
}

TBVSkinCheckBox* TBVSkinImprimanteListe::CreerCaseACocher(QWidget* groupe, const QString& caption, int x, int y,
                                                          int largeur) {
  // In a group built by this panel the box goes into the client area, and x and y count from
  // there. Any other widget is used as the parent directly.
  QWidget* parent = ClientDe(groupe) != nullptr ? ClientDe(groupe) : groupe;
  auto* c = CasePanneau<TBVSkinCheckBox>(parent, "", x, y, largeur);
  c->SetCaption(caption);
  // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown
  // explicitly.
  c->show();
  return c;
}

void TBVSkinImprimanteListe::SetDetails(const std::string& selection, const std::string& extraction,
                                        const std::string& tout, int taillePolice) {
  Panneau.SetDetails(selection, extraction, tout);
  // A size of 0 or less stands for the usual 8.
  LibelleDetail->setFont(PoliceKit("Arial", taillePolice > 0 ? taillePolice : 8));
  LibelleDetail->move(15, 22);
  MontrerDonnees();
}

// Like the other setters of the data choices, this changes the model and then refreshes all the
// radios, since one choice's state can affect which one is checked.
void TBVSkinImprimanteListe::SetSelectionActive(bool v) {
  Panneau.SetSelectionActive(v);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetExtractionActive(bool v) {
  Panneau.SetExtractionActive(v);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetToutActive(bool v) {
  Panneau.SetToutActive(v);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetToutVisible(bool v) {
  Panneau.SetToutVisible(v);
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetLibelleSelection(const std::string& t) {
  // Both texts are set because MontrerDonnees shows only LibelleAffiche; changing Libelle alone
  // would not appear.
  Panneau.Choix[ChoixImpSelection].Libelle = Panneau.Choix[ChoixImpSelection].LibelleAffiche = t;
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetLibelleExtraction(const std::string& t) {
  Panneau.Choix[ChoixImpExtraction].Libelle = Panneau.Choix[ChoixImpExtraction].LibelleAffiche = t;
  MontrerDonnees();
}
void TBVSkinImprimanteListe::EmpilerChoixDonnees(const std::string& legende, const std::array<int, 3>& largeurs,
                                                 int pas) {
  // From now on Disposer gives the data band twice its normal height, so the flag must be set
  // before the call at the end.
  ChoixEmpiles = true;
  GroupeDonnees->SetCaption(TexteQ(legende));
  // The first radio stays in place and the others line up under it: with a step of 20 they are 0,
  // 20 and 40 below it. Each keeps its height and takes its own width.
  const QPoint origine = RadioDonnees[0]->pos();
  for (std::size_t i = 0; i < RadioDonnees.size(); ++i)
    RadioDonnees[i]->setGeometry(origine.x(), origine.y() + static_cast<int>(i) * pas, largeurs[i],
                                 RadioDonnees[i]->height());
  Disposer();
}
void TBVSkinImprimanteListe::SetLibelleTout(const std::string& t) {
  Panneau.Choix[ChoixImpTout].Libelle = Panneau.Choix[ChoixImpTout].LibelleAffiche = t;
  MontrerDonnees();
}
void TBVSkinImprimanteListe::SetTitreContenu(const QString& t) { GroupeColonnes->SetCaption(t); }
void TBVSkinImprimanteListe::SetTexteOptions(const QString& t) { PagesListe[2]->SetCaption(t); }
void TBVSkinImprimanteListe::SetHauteurContenu(int h) {
  // A height of 0, which negative values also become, means that the group fills the page.
  HauteurColonnes = std::max(0, h);
  DisposerColonnes();
}
void TBVSkinImprimanteListe::SetHauteurTransfert(int h) {
  // A height of 0 lets the transfer list fill the group; a smaller one leaves room beneath it for
  // controls added to the group.
  HauteurTransfertColonnes = std::max(0, h);
  DisposerColonnes();
}
void TBVSkinImprimanteListe::AttacherCaseACocher(QWidget* controle) {
  if (controle == nullptr) return;
  // This group has no client area, so the control is placed in the group itself, next to the
  // transfer list. It has to be shown again after the change of parent.
  controle->setParent(GroupeColonnes);
  controle->show();
}
// The requested heights are upper limits. On a page 300 high the group has at most 292: a request
// of 200 is kept and one of 400 is cut to 292. The transfer list is limited in the same way by the
// group's contents.
void TBVSkinImprimanteListe::DisposerColonnes() {
  const int page = std::max(0, PagesListe[1]->height() - 8);
  GroupeColonnes->setGeometry(4, 4, std::max(0, PagesListe[1]->width() - 8),
                              HauteurColonnes > 0 ? std::min(HauteurColonnes, page) : page);
  QRect zone = GroupeColonnes->contentsRect();
  if (HauteurTransfertColonnes > 0) zone.setHeight(std::min(HauteurTransfertColonnes, zone.height()));
  TransfertColonnes->setGeometry(zone);
}
void TBVSkinImprimanteListe::SetTitre(const std::string& t) {
  Panneau.SetTitre(t);
  // Setting the text from code does not emit textEdited, so the model is not written a second
  // time.
  EditionTitre->setText(TexteQ(t));
}
void TBVSkinImprimanteListe::SetAvecTitre(bool v) {
  Panneau.SetAvecTitre(v);
  // The flag keeps the box's handler quiet while its tick is set; the field's enabled state, which
  // that handler would have changed, is therefore set here.
  EnActualisation = true;
  CaseTitre->SetCoche(v);
  EnActualisation = false;
  EditionTitre->setEnabled(v);
}
void TBVSkinImprimanteListe::SetTitreActif(bool v) { CaseTitre->setEnabled(v); }
void TBVSkinImprimanteListe::SetEnTetePiedVisible(bool v) { GroupeEntete->setVisible(v); }
void TBVSkinImprimanteListe::SetPortrait(bool v) {
  Panneau.SetPortrait(v);
  // The orientation radios and the margin texts are both part of MontrerCible.
  MontrerCible();
}
void TBVSkinImprimanteListe::SetNoirEtBlanc(bool v) {
  Panneau.SetNoirEtBlanc(v);
  MontrerCible();
}
void TBVSkinImprimanteListe::SetNombreCopies(int n) {
  // The model takes the index in the list of copies, so 3 copies are passed as 2.
  Panneau.SetIndexCopies(n - 1);
  MontrerCible();
}

void TBVSkinImprimanteListe::OuvrirMarge(int cote) {
  // The order of the fields: top, bottom, left, right.
  constexpr int ordre[] = {CoteMargeHaut, CoteMargeBas, CoteMargeGauche, CoteMargeDroite};
  // Editing starts at the side clicked and follows the order above. From the left margin it goes
  // on to the right one and then to the first header box. A side that is not in the list skips the
  // loop and only moves the focus.
  int k = 0;
  while (k < 4 && ordre[k] != cote) ++k;
  for (; k < 4; ++k) {
    QString texte;
    bool suivant = false;
    // A cancelled editor ends the chain without touching the margin.
    if (!EditerChampImpression(Marges[static_cast<std::size_t>(ordre[k])], "##.##", texte, suivant)) return;
    // The result is not tested: after a refused value the field shows the old margin again, and
    // the chain goes on if the user asked for the next field.
    SaisirMarge(ordre[k], texte.toStdString());
    if (!suivant) return;
  }
  CasesEntete[0]->setFocus();
}

void TBVSkinImprimanteListe::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TBVSkinImprimanteListe::Disposer() {
  const int l = width() - 8;
  int y = 4;
  // The cases are tested in order: no data choice hides the band, stacked radios take twice the
  // height, then comes the height with a detail line. The extra height set by the host counts only
  // in the last case.
  const int donnees = !AvecChoixDonnees         ? 0
                      : ChoixEmpiles              ? 2 * HauteurBandeDonnees
                      : B_DetailRessources        ? HauteurBandeDonneesDetail
                                                  : HauteurBandeDonnees + HauteurDonneesAjoutee;
  GroupeDonnees->setVisible(donnees > 0);
  GroupeDonnees->setGeometry(4, y, l, donnees);
  y += donnees;
  BandeCible->setGeometry(4, y, l, HauteurBandeCible);
  y += HauteurBandeCible;
  for (QWidget* w : {PanneauImprimante, PanneauEmail, PanneauPDF}) w->setGeometry(4, y, l, HauteurReglagesCible);
  y += HauteurReglagesCible;
  // The buttons are held at the bottom and the pages take what remains above them, down to 0 in a
  // very low window.
  const int bas = height() - HauteurBoutons;
  PagesReglages->setGeometry(4, y, l, std::max(0, bas - y - 4));
  BandeBoutons->setGeometry(4, bas, l, HauteurBoutons);
  const int lb = 90;
  // The buttons are laid from the right edge, 8 pixels apart: with l = 600 they start at 510, 412
  // and 314.
  BtnFermer->setGeometry(l - lb, 4, lb, 24);
  BtnImprimer->setGeometry(l - 2 * lb - 8, 4, lb, 24);
  BtnApercu->setGeometry(l - 3 * lb - 16, 4, lb, 24);
  // Page 1: the band of the font, orientation and margin groups, then the header and footer.
  const int haut = AvecChoixOrientation || AvecChoixMarges || AvecChoixPolice ? HauteurBandeMiseEnPage : 0;
  // The page's width is read after the page control has been sized. If the page is resized later,
  // the event filter calls this method again.
  const int lp = std::max(0, PagesListe[0]->width() - 8);
  GroupePolice->setGeometry(4, 4, 220, haut);
  GroupeOrientation->setGeometry(228, 4, 100, haut);
  // Starting at 332 with a width of lp - 328, the margin group ends at lp + 4, in line with the
  // header group below.
  GroupeMarges->setGeometry(332, 4, std::max(0, lp - 328), haut);
  GroupeEntete->setGeometry(4, 8 + haut, lp, 96);
  // Every group listed here must have a client area, since the result of ClientDe is used without
  // a test. The column group has none and is laid out by DisposerColonnes.
  for (TBVSkinGroupBox* g : {GroupeDonnees, GroupePolice, GroupeOrientation, GroupeMarges, GroupeEntete})
    ClientDe(g)->setGeometry(g->contentsRect());
  Polices->setGeometry(0, 0, ClientDe(GroupePolice)->width(), 17);
  // Measured after the clients have been placed, because the title and footer fields stretch to
  // the width of theirs.
  const int le = ClientDe(GroupeEntete)->width();
  EditionTitre->setGeometry(112, 22, std::max(0, le - 116), 17);
  EditionPied->setGeometry(112, 44, std::max(0, le - 116), 17);
  DisposerColonnes();
}

void TBVSkinImprimanteListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Jeu.Light));
}

// Handles three things for the children: the resizing of the first two pages, the background of
// the target band, and clicks on the labels that act as entry fields.
bool TBVSkinImprimanteListe::eventFilter(QObject* o, QEvent* e) {
  if ((o == PagesListe[0] || o == PagesListe[1]) && e->type() == QEvent::Resize) Disposer();
  if (o == BandeCible && e->type() == QEvent::Paint) {
    QPainter p(BandeCible);
    p.fillRect(BandeCible->rect(), VersQColor(Jeu.Moyen2));
    // Returning false lets the band's own painting go on over the colour just laid.
    return false;
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    for (std::int32_t cible : {CibleImpEmail, CibleImpPDF})
      for (int k = 0; k < 2; ++k) {
        QLabel* champ = ReglagesImage(cible).Tailles[static_cast<std::size_t>(k)];
        // A size field is open to entry only while it is enabled, that is with the custom format;
        // a click on a disabled one is not taken here.
        if (o != champ || !champ->isEnabled()) continue;
        QString texte;
        bool suivant = false;
        if (EditerChampImpression(champ, "####", texte, suivant)) SaisirTailleImage(cible, k == 0, texte.toStdString());
        // The click is consumed even when the editor was cancelled, so the label does not handle
        // it as well.
        return true;
      }
    for (int c = 0; c < 4; ++c) {
      if (o != Marges[static_cast<std::size_t>(c)]) continue;
      // The editor opens on the clicked margin and may carry on to the following ones before this
      // returns.
      OuvrirMarge(c);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

}  // namespace brevanor
