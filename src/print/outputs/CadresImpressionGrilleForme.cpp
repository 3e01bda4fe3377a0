/*
 * Builds the three frames of the grid print dialog: the choice of data, the output target and the
 * page settings. Each frame creates its widgets in the constructor and keeps its state in Modele;
 * Initialiser then binds that model to the caller's data. A user action goes to the model first,
 * and where it can change other widgets the frame reads them back from the model, so the widgets
 * do not decide anything themselves. In the target frame Initialiser sets up the target buttons
 * alone, and AfficherCible fills the panels. Copies, sizes and margins are labels that an event
 * filter opens for editing on a click.
 */
#include "print/outputs/CadresImpressionGrilleForme.h"

#include <QEvent>
#include <QLabel>

#include "kernel/Traduire.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/SaisieChampImpression.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"

namespace brevanor {

namespace {
QString TraduitCadreForme(std::string_view cle) { return TraduitCadreImpression(cle); }
QString LibelleCadreForme(std::string_view cle) { return TraduitCadreForme(cle) + " :"; }
QString GroupeCadreForme(std::string_view cle) { return " " + TraduitCadreForme(cle) + " "; }
QLabel* TexteCadreForme(QWidget* parent, const QString& texte, int x, int y, int l) {
  return TexteCadreImpression(parent, texte, x, y, l);
}
template <class T>
T* CaseCadreForme(QWidget* parent, std::string_view cle, int x, int y, int l) {
  return CaseCadreImpression<T>(parent, TraduitCadreForme(cle), x, y, l);
}
}  // namespace

// ---- Data choice

TFrameImpGrilleChoixDonnees::TFrameImpGrilleChoixDonnees(QWidget* parent) : TBVSkinFrame(parent) {
  resize(300, 80);
  // Three rows 20 pixels apart, at y 4, 24 and 44. The index i is also the number of the choice in
  // the model, so the order of the buttons matters.
  for (std::size_t i = 0; i < 3; ++i) {
    Boutons[i] = new TBVSkinRadioButton(this);
    Boutons[i]->setFont(PoliceKit("Arial", 8));
    Boutons[i]->setGeometry(8, 4 + 20 * static_cast<int>(i), 80, 17);
    LibellesNombres[i] = TexteCadreForme(this, {}, 93, 4 + 20 * static_cast<int>(i), 50);
    // The index is captured by value because the handler runs long after the loop has ended. The
    // counts are read again since the choice may have changed them.
    Boutons[i]->OnClick = [this, i](QWidget* sender) {
      Modele.CliquerChoix(static_cast<std::uint8_t>(i), sender);
      ActualiserNombres();
    };
  }
  PanneauDetails = new QWidget(this);
  PanneauDetails->setGeometry(150, 4, 150, 60);
  // The detail labels start at 0, 0; ActualiserNombres gives them their places once it is known
  // which of them show.
  for (std::size_t i = 0; i < 3; ++i) LibellesDetails[i] = TexteCadreForme(PanneauDetails, {}, 0, 0, 75);
}

void TFrameImpGrilleChoixDonnees::Initialiser(ISourcesRessourcesImp& sources, std::uint8_t genre,
                                              bool avecSousRessources, std::function<void(void*)> surAvantChoix,
                                              std::function<void()> surChoix) {
  Modele.Initialiser(sources, genre, avecSousRessources, std::move(surAvantChoix), std::move(surChoix));
  // A masked frame is hidden before its captions, states and counts are set.
  if (Modele.Masque) {
    hide();
    return;
  }
  const char* cles[] = {"FicImpressionEmploiSelection", "FicImpressionEmploiExtraction", "FicImpressionEmploiTout"};
  for (std::size_t i = 0; i < 3; ++i) {
    Boutons[i]->SetCaption(TraduitCadreForme(cles[i]));
    // The button is fitted to its translated caption, with 24 pixels more for the mark, and the
    // count follows 5 pixels after it. A caption 60 pixels wide gives a button of 84 and a count
    // at x 8 + 84 + 5 = 97.
    const int largeur = QFontMetrics(Boutons[i]->font()).horizontalAdvance(Boutons[i]->Caption()) + 24;
    Boutons[i]->resize(largeur, 17);
    LibellesNombres[i]->move(Boutons[i]->x() + largeur + 5, Boutons[i]->y());
    Boutons[i]->setEnabled(Modele.ChoixActifs[i]);
    // The count of the third choice stays enabled whatever its flag says; the other two are greyed
    // together with their buttons.
    LibellesNombres[i]->setEnabled(i == 2 || Modele.ChoixActifs[i]);
  }
  // Modele.Choix is used as an index without a check, so it has to be 0, 1 or 2 here.
  CocherRadiosCadreImpression({Boutons[0], Boutons[1], Boutons[2]}, Boutons[Modele.Choix]);
  ActualiserNombres();
}

// Copies the model's texts into the labels, then places the visible details from left to right. It
// runs after Initialiser and after each click on a choice.
void TFrameImpGrilleChoixDonnees::ActualiserNombres() {
  for (std::size_t i = 0; i < 3; ++i) {
    LibellesNombres[i]->setText(QString::fromStdString(Modele.TextesNombres[i]));
    LibellesDetails[i]->setText(QString::fromStdString(Modele.Details[i]));
    LibellesDetails[i]->setVisible(Modele.DetailsVisibles[i]);
  }
  // Two texts on a line, the isolated rooms under them; one line centred otherwise, the second
  // text at the start when the first is empty.
  const int h = PanneauDetails->height();
  // With the panel's height of 60, two lines start at 60 / 2 - 18 = 12 and the second one lies at
  // 32; a single line starts at (60 - 17) / 2 = 21.
  const int y = Modele.DetailSurDeuxLignes ? h / 2 - 18 : (h - 17) / 2;
  int x = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // A hidden detail does not advance x, which is what lets the next text take its place at the
    // start.
    if (!Modele.DetailsVisibles[i]) continue;
    if (i == 2 && Modele.DetailSurDeuxLignes) {
      LibellesDetails[i]->move(0, y + 20);
      continue;
    }
    LibellesDetails[i]->move(x, y);
    // The step equals the width of a label, so two of them fill the 150 pixels of the panel.
    x += 75;
  }
}

// ---- Target

TFrameImpGrilleCible::TFrameImpGrilleCible(QWidget* parent) : TBVSkinFrame(parent) {
  resize(640, 120);
  TypeSortie = TexteCadreForme(this, {}, 4, 4, 200);
  const char* cles[] = {"VclQrImprimanteSortieImprimante", "VclQrImprimanteSortieEmail", "VclQrImprimanteSortiePdf"};
  // These numbers run parallel to the caption keys and to BoutonsCibles. Initialiser repeats the
  // same order to find the button to check, so the lists must change together.
  const std::uint8_t numeros[] = {CibleGrilleImprimante, CibleGrilleEmail, CibleGrillePDF};
  for (std::size_t i = 0; i < 3; ++i) {
    BoutonsCibles[i] = CaseCadreForme<TBVSkinRadioButton>(this, cles[i], 0, 24, 90);
    // The model gets the width of the button; Initialiser later takes the positions from XBoutons,
    // which replace the x of 0 given here.
    Modele.LargeursBoutons[i] = 90;
    // The handler keeps the target's number, not its row, and redraws the panels because another
    // target shows other ones.
    BoutonsCibles[i]->OnClick = [this, n = numeros[i]](QWidget*) {
      Modele.CliquerCible(n);
      AfficherCible();
    };
  }
  const int yPanneau = 46;
  PanneauImprimante = new QWidget(this);
  PanneauImprimante->setGeometry(0, yPanneau, 640, 70);
  TexteCadreForme(PanneauImprimante, LibelleCadreForme("WinConstNom"), 4, 2, 40);
  NomImprimante = TexteCadreForme(PanneauImprimante, {}, 48, 2, 300);
  BtnConfigurerImprimante = new TBVbsSkinButton(PanneauImprimante);
  BtnConfigurerImprimante->setGeometry(360, 0, 24, 22);
  BtnConfigurerImprimante->setToolTip(TraduitCadreForme("FicheImpressionApercuLibConfigurer"));
  BtnConfigurerImprimante->OnClick = [this](QWidget*) {
    Modele.ConfigurerImprimante();
    AfficherCible();
  };
  TexteCadreForme(PanneauImprimante, LibelleCadreForme("FicImpressionEmploiNbDeCopies"), 4, 24, 110);
  Copies = TexteCadreForme(PanneauImprimante, "1", 118, 24, 30);
  // Copies is a plain label; this filter is what makes a click on it open the entry.
  Copies->installEventFilter(this);
  CopiesTriees = CaseCadreForme<TBVSkinCheckBox>(PanneauImprimante, "FicImpressionEmploiCopiesTriees", 160, 24, 120);
  CopiesTriees->OnClick = [this](QWidget*) { Modele.CocherCopiesTriees(CopiesTriees->Checked()); };
  TexteCadreForme(PanneauImprimante, LibelleCadreForme("FicImpressionEmploiFormat"), 4, 46, 60);
  FormatPapier = new TBVbsSkinComboBox(PanneauImprimante);
  FormatPapier->setGeometry(68, 46, 200, 17);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // AfficherCible can refill the list without writing a paper back into the model.
  QObject::connect(FormatPapier, qOverload<int>(&QComboBox::activated), [this](int i) { Modele.ChoisirPapier(i); });

  PanneauPDF = new QWidget(this);
  // The PDF and e-mail panels take the left half of the frame at the same place, since
  // AfficherCible shows the one of the current target; the format panel takes the right half, from
  // x 320.
  PanneauPDF->setGeometry(0, yPanneau, 320, 70);
  UnDocParRessource = CaseCadreForme<TBVSkinCheckBox>(PanneauPDF, "VclQrImprimanteUnDocumentParRessource", 4, 8, 250);
  UnDocParRessource->OnClick = [this](QWidget*) { Modele.CocherUnDocParRessource(UnDocParRessource->Checked()); };
  OuvertureDossier = CaseCadreForme<TBVSkinCheckBox>(PanneauPDF, "VclQrImprimanteOuvertureDossier", 4, 28, 250);
  OuvertureDossier->OnClick = [this](QWidget*) { Modele.CocherOuvertureDossier(OuvertureDossier->Checked()); };

  PanneauEmail = new QWidget(this);
  PanneauEmail->setGeometry(0, yPanneau, 320, 70);
  VersionImp = CaseCadreForme<TBVSkinCheckBox>(PanneauEmail, "VclQrImprimanteVersionImprimable", 4, 4, 170);
  TypeHTML = CaseCadreForme<TBVSkinRadioButton>(PanneauEmail, "mhtml", 184, 4, 55);
  TypePDF = CaseCadreForme<TBVSkinRadioButton>(PanneauEmail, "pdf", 249, 4, 50);
  // The two type names are not translated: these captions replace what the helper made of the
  // keys.
  TypeHTML->SetCaption("mhtml"), TypePDF->SetCaption("pdf");
  ImageEmail = CaseCadreForme<TBVSkinCheckBox>(PanneauEmail, "VclQrImprimanteApercuEmail", 4, 24, 310);
  AjusterImage = CaseCadreForme<TBVSkinCheckBox>(PanneauEmail, "VclQrImprimanteAjusterDansEditeur", 20, 44, 310);
  // The printable version and the picture are shown again after a click because the model's flags
  // decide whether the document types and the fit box are enabled.
  VersionImp->OnClick = [this](QWidget*) {
    Modele.CocherVersionImprimable(VersionImp->Checked());
    MontrerEmail();
  };
  ImageEmail->OnClick = [this](QWidget*) {
    Modele.CocherImageEmail(ImageEmail->Checked());
    MontrerEmail();
  };
  AjusterImage->OnClick = [this](QWidget*) { Modele.CocherAjuster(AjusterImage->Checked()); };
  TypeHTML->OnClick = [this](QWidget*) { Modele.ChoisirTypeDocument(0); };
  TypePDF->OnClick = [this](QWidget*) { Modele.ChoisirTypeDocument(1); };

  PanneauFormat = new QWidget(this);
  PanneauFormat->setGeometry(320, yPanneau, 320, 70);
  LabelFormat = TexteCadreForme(PanneauFormat, LibelleCadreForme("VclQrImprimanteFormat"), 4, 4, 50);
  const char* formats[] = {"A5", "A4", "A3", "VclQrImprimantePersonnalise"};
  for (std::size_t i = 0; i < 4; ++i) {
    // The buttons stand at x 56, 96, 136 and 176; the last one is wider for its translated
    // caption. The index i is the format number that the model receives and that MontrerTaille
    // reads back.
    Formats[i] = CaseCadreForme<TBVSkinRadioButton>(PanneauFormat, formats[i], 56 + 40 * static_cast<int>(i), 4,
                                                    i == 3 ? 100 : 38);
    if (i < 3) Formats[i]->SetCaption(formats[i]);
    Formats[i]->OnClick = [this, i](QWidget*) {
      Modele.ChoisirFormat(static_cast<std::uint8_t>(i));
      MontrerTaille();
    };
  }
  // The size panel is a child of the format panel, so it can appear only while that one is
  // visible.
  PanneauTaille = new QWidget(PanneauFormat);
  PanneauTaille->setGeometry(0, 26, 320, 40);
  const char* dimensions[] = {"VclQrImprimanteL", "VclQrImprimanteH"};
  for (std::size_t i = 0; i < 2; ++i) {
    const int x = 4 + 125 * static_cast<int>(i);
    TexteCadreForme(PanneauTaille, TraduitCadreForme(dimensions[i]), x, 4, 20);
    Tailles[i] = TexteCadreForme(PanneauTaille, {}, x + 22, 4, 40);
    Tailles[i]->installEventFilter(this);
    Unites[i] = new TBVbsSkinComboBox(PanneauTaille);
    Unites[i]->setGeometry(x + 66, 4, 48, 17);
    Unites[i]->addItems({"mm", "px"});
    // Width and height share one unit: after a choice in either list MontrerTaille sets both lists
    // from the model and rewrites both sizes in that unit.
    QObject::connect(Unites[i], qOverload<int>(&QComboBox::activated), [this](int u) {
      Modele.ChoisirUnite(static_cast<std::uint8_t>(u));
      MontrerTaille();
    });
  }
}

void TFrameImpGrilleCible::Initialiser(TListeCibleRapport& liste, std::function<void()> surChangementCible,
                                       std::function<void()> surChangementPage) {
  // The model has to be initialised first, as the caption key, the visible buttons, their
  // positions and the current target are all read from it below.
  Modele.Initialiser(liste, std::move(surChangementCible), std::move(surChangementPage));
  TypeSortie->setText("  " + LibelleCadreForme(Modele.CleTypeSortie));
  for (std::size_t i = 0; i < 3; ++i) {
    BoutonsCibles[i]->setVisible(Modele.BoutonsVisibles[i]);
    BoutonsCibles[i]->move(8 + Modele.XBoutons[i], BoutonsCibles[i]->y());
  }
  const std::uint8_t numeros[] = {CibleGrilleImprimante, CibleGrilleEmail, CibleGrillePDF};
  // This stays null when the model's target is none of the three.
  TBVSkinRadioButton* coche = nullptr;
  for (std::size_t i = 0; i < 3; ++i)
    if (numeros[i] == Modele.Cible) coche = BoutonsCibles[i];
  CocherRadiosCadreImpression({BoutonsCibles[0], BoutonsCibles[1], BoutonsCibles[2]}, coche);
}

// Brings the panels in line with the current target. The model computes its flags first, then the
// widgets copy them; it has to run again after a change of target or of printer settings.
void TFrameImpGrilleCible::AfficherCible() {
  Modele.AfficherCible();
  PanneauImprimante->setVisible(Modele.PanneauImprimante);
  PanneauEmail->setVisible(Modele.PanneauEmail);
  PanneauPDF->setVisible(Modele.PanneauPDF);
  // The container must show for the size alone too, since the size panel lies inside it.
  PanneauFormat->setVisible(Modele.PanneauFormat || Modele.PanneauTaille);
  for (TBVSkinRadioButton* f : Formats) f->setVisible(Modele.PanneauFormat);
  LabelFormat->setVisible(Modele.PanneauFormat);  // the size alone has no format caption
  // The size panel keeps its y of 26 inside the format panel, so for the size alone the whole
  // panel moves to y 9, and 9 + 26 = 35.
  PanneauTaille->setVisible(Modele.PanneauTaille);
  // The picture alone: its size panel at 5, 35.
  // A narrow host has the format under the output's panel (its last row ends the panel).
  if (FormatSousSortie && Modele.PanneauFormat)
    PanneauFormat->move(0, (Modele.PanneauEmail ? PanneauEmail : PanneauPDF)->geometry().top() +
                               (Modele.PanneauEmail ? AjusterImage : OuvertureDossier)->geometry().bottom() + 2);
  else
    PanneauFormat->move(Modele.PanneauFormat ? width() / 2 : 5, Modele.PanneauFormat ? 46 : 35 - 26);
  if (Modele.PanneauImprimante) {
    NomImprimante->setText(QString::fromStdString(Modele.NomImprimante));
    Copies->setText(QString::fromStdString(Modele.TexteCopies));
    if (const TOptionsCibleImprimante* o = Modele.OptionsImprimante()) CopiesTriees->SetCoche(o->CopiesTriees);
    // The paper names are replaced as a whole and the index is set last, because it refers to the
    // new list.
    FormatPapier->clear();
    for (const std::string& p : Modele.Papiers) FormatPapier->addItem(QString::fromStdString(p));
    FormatPapier->setCurrentIndex(Modele.IndexPapier);
  }
  if (Modele.PanneauPDF) {
    UnDocParRessource->setVisible(Modele.AvecUnDocumentParRessource != 0);
    OuvertureDossier->move(4, Modele.YOuvertureDossier);  // under the one-document box when it shows
    // Without PDF options the two boxes keep their last state.
    if (const TOptionsCiblePDF* o = Modele.OptionsPDF()) {
      UnDocParRessource->SetCoche(o->UnDocumentParRessource);
      OuvertureDossier->SetCoche(o->OuvertureDossier);
    }
  }
  if (Modele.PanneauEmail) MontrerEmail();
  // Called for every target: it returns by itself when the current one has no image rendering.
  MontrerTaille();
}

void TFrameImpGrilleCible::MontrerEmail() {
  const TOptionsCibleEmail* e = Modele.OptionsEmail();
  // Without e-mail options there is nothing to show, and the widgets stay as they are.
  if (e == nullptr) return;
  // The document types follow the printable-version box at 10-pixel gaps.
  VersionImp->SetAutoSize(true);  // at its caption's width
  // In Qt right() is x + width - 1, hence the extra 1. A box at x 4 and 120 wide ends at 123, so
  // the first type starts at 134, ends at 185, and the second starts at 196.
  TypeHTML->setGeometry(VersionImp->geometry().right() + 1 + 10, 4, 52, 17);
  TypePDF->setGeometry(TypeHTML->geometry().right() + 1 + 10, 4, 40, 17);
  VersionImp->SetCoche(e->DocumentImprimable);
  ImageEmail->SetCoche(e->ApercuDansEditeur);
  AjusterImage->SetCoche(e->AjusterDansEditeur);
  // Type 0 is mhtml; any other value checks pdf.
  CocherRadiosCadreImpression({TypeHTML, TypePDF}, e->TypeDocument == 0 ? TypeHTML : TypePDF);
  TypeHTML->setEnabled(Modele.TypesDocumentActifs);
  TypePDF->setEnabled(Modele.TypesDocumentActifs);
  AjusterImage->setEnabled(Modele.AjusterActif);
}

void TFrameImpGrilleCible::MontrerTaille() {
  const TRenduImage* r = Modele.RenduCourant();
  if (r == nullptr) return;
  // The format is used as an index into the four buttons; a number above 3 leaves the checks
  // unchanged.
  if (r->Format <= 3) CocherRadiosCadreImpression({Formats[0], Formats[1], Formats[2], Formats[3]}, Formats[r->Format]);
  for (std::size_t i = 0; i < 2; ++i) {
    Unites[i]->setCurrentIndex(r->Unite);
    // The first field is the width and the second the height. The text comes from the model, so
    // after an entry the label shows the value the model holds, not the characters typed.
    Tailles[i]->setText(QString::fromStdString(Modele.TexteTaille(i == 0)));
    Tailles[i]->setEnabled(Modele.TailleActive);
    Unites[i]->setEnabled(Modele.TailleActive);
  }
}

// Returns whether the model took the text. The label is rewritten in both cases, so a refused
// entry gives way to the number of copies still in force.
bool TFrameImpGrilleCible::SaisirCopies(const std::string& texte) {
  const bool pris = Modele.SaisirCopies(texte);
  Copies->setText(QString::fromStdString(Modele.TexteCopies));
  return pris;
}

bool TFrameImpGrilleCible::SaisirTaille(bool largeur, const std::string& texte) {
  const bool pris = Modele.SaisirTaille(largeur, texte);
  MontrerTaille();
  return pris;
}

bool TFrameImpGrilleCible::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* champ = qobject_cast<QLabel*>(o);
    const bool copies = champ == Copies;
    // A disabled size is not opened; the event then goes on to the base class.
    if (champ != nullptr && champ->isEnabled() && (copies || champ == Tailles[0] || champ == Tailles[1])) {
      QString texte;
      bool suivant = false;
      // The number of copies is entered with a pattern of three characters, a size with one of
      // four. When the entry is given up, neither the model nor the labels change.
      if (EditerChampImpression(champ, copies ? "###" : "####", texte, suivant)) {
        if (copies)
          SaisirCopies(texte.toStdString());
        else
          SaisirTaille(champ == Tailles[0], texte.toStdString());
      }
      // The click is consumed even when the entry was given up, as it was meant for the field.
      return true;
    }
  }
  return TBVSkinFrame::eventFilter(o, e);
}

// ---- Page

TFrameImpGrillePage::TFrameImpGrillePage(QWidget* parent) : TBVSkinFrame(parent) {
  resize(640, 230);
  GroupBoxMarges = new TBVSkinGroupBox(this);
  GroupBoxMarges->setFont(PoliceKit("Arial", 8));
  GroupBoxMarges->SetCaption(GroupeCadreForme("FicImpressionEmploiMargesCm"));
  GroupBoxMarges->setGeometry(0, 0, 260, 70);
  const char* cotes[] = {"FicImpressionEmploiGauche", "FicImpressionEmploiHaut", "FicImpressionEmploiDroite",
                         "FicImpressionEmploiBas"};
  for (std::size_t i = 0; i < 4; ++i) {
    // Two columns and two rows: left at 8, 20, top at 133, 20, right at 8, 42 and bottom at 133,
    // 42. The index is the side number used by TexteMarge, SaisirMarge and OuvrirMarge, so the
    // order of the keys must not change alone.
    const int x = 8 + 125 * static_cast<int>(i % 2), y = 20 + 22 * static_cast<int>(i / 2);
    TexteCadreForme(GroupBoxMarges, LibelleCadreForme(cotes[i]), x, y, 60);
    Marges[i] = TexteCadreForme(GroupBoxMarges, {}, x + 62, y, 45);
    Marges[i]->installEventFilter(this);
  }
  GroupBoxEntete = new TBVSkinGroupBox(this);
  GroupBoxEntete->setFont(PoliceKit("Arial", 8));
  GroupBoxEntete->SetCaption(GroupeCadreForme("FicImpressionEmploiCompositionEntete"));
  GroupBoxEntete->setGeometry(270, 0, 370, 70);
  const char* entetes[] = {"FicImpressionEmploiDateEtHeure", "FicImpressionEmploiNumeroPage",
                           "FicImpressionEmploiNomBase", "FicImpressionEmploiNomEtab"};
  for (std::size_t i = 0; i < 4; ++i) {
    Entetes[i] = CaseCadreForme<TBVSkinCheckBox>(GroupBoxEntete, entetes[i], 8 + 170 * static_cast<int>(i % 2),
                                                 20 + 22 * static_cast<int>(i / 2), 165);
    // The same index serves to read the box back through Modele.Entete in Initialiser.
    Entetes[i]->OnClick = [this, i](QWidget*) { Modele.CocherEntete(static_cast<int>(i), Entetes[i]->Checked()); };
  }
  PanneauPied = new QWidget(this);
  PanneauPied->setGeometry(0, 76, 640, 150);
  LibellePied = TexteCadreForme(PanneauPied, {}, 4, 0, 400);
  MemoPied = new TBVSkinMemo(PanneauPied);
  MemoPied->setGeometry(4, 20, 632, 126);
  MemoPied->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoPied->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QObject::connect(MemoPied, &QPlainTextEdit::textChanged, [this] {
    // The signal also comes when the program itself fills the memo; the flag keeps such a text
    // from being taken as an entry. Before Initialiser there is no report to write to.
    if (memoEnCours_ || Modele.Rapport == nullptr) return;
    const QStringList lignes = MemoPied->toPlainText().split('\n');
    std::vector<std::string> texte;
    for (const QString& l : lignes) texte.push_back(l.toStdString());
    // Splitting an empty text gives one empty line, which here means no foot lines at all. A text
    // of a single line break gives two empty lines and is kept.
    if (texte.size() == 1 && texte.front().empty()) texte.clear();
    if (Modele.SaisirPied(texte)) return;
    // Past the limits: the lines as they were.
    QString ancien;
    for (const std::string& l : Modele.Rapport->Options().LignesPied)
      ancien += (ancien.isEmpty() ? "" : "\n") + QString::fromStdString(l);
    // setPlainText emits textChanged before it returns, so without the flag this handler would be
    // entered again from inside itself.
    memoEnCours_ = true;
    MemoPied->setPlainText(ancien);
    memoEnCours_ = false;
  });
}

void TFrameImpGrillePage::Initialiser(TRapport& rapport, TBVSkinImpressionPrevi* apercu, bool publication,
                                      std::function<void()> surChangement) {
  // Stored before the model is initialised because the callback given to it reads this pointer,
  // and may need it at once.
  apercu_ = apercu;
  LibellePied->setText(QString::fromStdString(Modele.LibellePied()));
  QString pied;
  for (const std::string& l : rapport.Options().LignesPied) pied += (pied.isEmpty() ? "" : "\n") + QString::fromStdString(l);
  // The flag matters when the frame is initialised a second time: the model could still hold the
  // earlier report, and the new text would be entered into that one.
  memoEnCours_ = true;
  MemoPied->setPlainText(pied);
  memoEnCours_ = false;
  Modele.Initialiser(
      rapport,
      [this](const TApercuPageGrille& a) {
        // The preview is optional; without one the model's page changes are simply not drawn.
        if (apercu_ == nullptr) return;
        apercu_->SetMargeGauche(a.MargeGauche), apercu_->SetMargeDroite(a.MargeDroite);
        apercu_->SetMargeHaut(a.MargeHaut), apercu_->SetMargeBas(a.MargeBas);
        apercu_->SetLibellePiedDePage(a.LibellePiedDePage);
        apercu_->SetAfficheLaDate(a.AfficheLaDate), apercu_->SetAfficheLeNumeroPage(a.AfficheLeNumeroPage);
        apercu_->SetAfficheNomDeLabase(a.AfficheNomDeLabase);
        apercu_->SetAfficheNomEtablissement(a.AfficheNomEtablissement);
      },
      publication, std::move(surChangement));
  // The boxes, the two visibilities and the margins are read after the model has been given the
  // report.
  for (std::size_t i = 0; i < 4; ++i) Entetes[i]->SetCoche(Modele.Entete(static_cast<int>(i)));
  GroupBoxMarges->setVisible(Modele.MargesVisibles);
  GroupBoxEntete->setVisible(Modele.EnteteVisible);
  // For a publication the foot panel moves up 76 pixels to the top of the frame, where the two
  // group boxes stand otherwise.
  if (publication) PanneauPied->move(0, 0);
  MontrerMarges();
}

void TFrameImpGrillePage::MontrerMarges() {
  for (std::size_t i = 0; i < 4; ++i) Marges[i]->setText(QString::fromStdString(Modele.TexteMarge(static_cast<int>(i))));
}

// The margin labels do not follow the model by themselves, so each method here that changes
// margins ends by showing them again.
void TFrameImpGrillePage::AppliquerMargesCible() {
  Modele.AppliquerMargesCible();
  MontrerMarges();
}

void TFrameImpGrillePage::MargesMinimales() {
  Modele.MargesMinimales();
  MontrerMarges();
}

// The four margins are all rewritten, not just the side entered, and a refused text is replaced by
// the margin in force.
bool TFrameImpGrillePage::SaisirMarge(int cote, const std::string& texte) {
  const bool pris = Modele.SaisirMargeTexte(cote, texte);
  MontrerMarges();
  return pris;
}

// Edits one margin, then goes on from side to side as long as the user asks for the next field. A
// negative side from CoteSuivant ends the chain.
void TFrameImpGrillePage::OuvrirMarge(int cote) {
  for (; cote >= 0; cote = TCadrePageGrille::CoteSuivant(cote)) {
    QString texte;
    bool suivant = false;
    // Giving up an entry ends the chain and keeps the margins already entered.
    if (!EditerChampImpression(Marges[static_cast<std::size_t>(cote)], "##.##", texte, suivant)) return;
    // The result is not looked at: a refused margin shows its former value and the chain still
    // goes on.
    SaisirMarge(cote, texte.toStdString());
    if (!suivant) return;
  }
  // Reached only when the chain runs past its last side; the focus then goes to the first heading
  // box.
  Entetes[0]->setFocus();
}

bool TFrameImpGrillePage::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    for (std::size_t i = 0; i < 4; ++i)
      if (o == Marges[i]) {
        // The entry runs inside this call, and with it the whole chain of margins, before the
        // click is reported as consumed.
        OuvrirMarge(static_cast<int>(i));
        return true;
      }
  return TBVSkinFrame::eventFilter(o, e);
}

}  // namespace brevanor
