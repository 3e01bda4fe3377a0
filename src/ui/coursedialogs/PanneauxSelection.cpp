// The selection dialog's option panels and selection rules: the controls are made once, the
// model (models/OptionsSelection.h) places them and gives their states, the handlers change
// the session's options and refill the list.
#include <QPainter>
#include <algorithm>
#include <tuple>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/OptionsSelection.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

QString panneauxTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// A text whose %s takes the administration base's name.
QString panneauxTexteNomme(std::string_view cle, const std::string& nom) {
  std::string texte;
  TraduireFormat(cle, {nom}, texte);
  return QString::fromStdString(texte);
}

// The availability palette's wish, unavailability and optional-unavailability colours.
// The MEF legend's squares: conform and non-conform rows.
constexpr TColor panneauxCouleurConforme = 0x00A000, panneauxCouleurNonConforme = 0x0060FF;
constexpr TColor panneauxCouleurVoeux = 0x00C000, panneauxCouleurIndispo = 0x0000E0,
                 panneauxCouleurIndispoSouple = 0x0080FF;

// A constraint marker: a framed colour square, or a cause picture centred.
class TMarqueurContraintePanneau : public QWidget {
 public:
  // An empty image name leaves Image null, which is what makes paintEvent draw the colour square.
  // The 12 by 12 size is a default: DisposerOptions gives the MEF legend squares 10 by 10.
  TMarqueurContraintePanneau(QWidget* parent, TColor couleur, const std::string& image)
      : QWidget(parent), Couleur(couleur), Image(image.empty() ? QImage() : ImageParNom(image)) {
    resize(12, 12);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!Image.isNull()) {
      // A picture larger than the marker gets a negative offset and is clipped evenly: 16 pixels
      // wide in a 12 pixel marker starts at (12 - 16) / 2 = -2.
      p.drawImage((width() - Image.width()) / 2, (height() - Image.height()) / 2, Image);
      return;
    }
    p.setPen(Qt::black);
    p.setBrush(VersQColor(Couleur));
    // QPainter's one-pixel outline adds a pixel to the rectangle's width and height, hence the -
    // 1: in a 12 pixel marker, a width of 11 covers pixels 0 to 11 and keeps the right and bottom
    // edges visible.
    p.drawRect(0, 0, width() - 1, height() - 1);
  }

 private:
  TColor Couleur;
  QImage Image;
};

// Built from the corner and the size, because QRect's own right and bottom are inclusive, one less
// than left + width. DisposerOptions makes the opposite conversion when it fills e.Zone.
QRect panneauxVersQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()); }

// A control shown at a rectangle of the form when it is not empty, hidden otherwise; the
// rectangle taken relative to its parent's place.
void panneauxPlacer(QWidget* w, const TRect& r, QPoint origine = {}) {
  // A null control is skipped, and an empty rectangle hides the control but keeps its former
  // geometry. For a child, origine is its panel's corner in the form: a rectangle at Left 110 in a
  // panel at Left 100 lands at x = 10.
  if (w == nullptr) return;
  w->setVisible(!r.Vide());
  if (!r.Vide()) w->setGeometry(panneauxVersQRect(r).translated(-origine));
}

}  // namespace

// Creates the controls and connects their handlers, with the panels hidden until DisposerOptions
// places them. ListeSelection must already exist, because the period box is made a child of its
// inner list and its selection request is hooked here. Captions that carry the administration
// base's name are replaced later by PreparerPanneaux.
void TFicheSelection::DessinerPanneaux() {
  const auto panneau = [this](const char* nom) {
    auto* p = new TZoKPanel(this);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    p->hide();
    return p;
  };
  // The groupe number ties alternatives together, one number per set: 1 for the constraints, 2 for
  // free for all or some courses, 3 for the assignment, 4 for the correspondence and 5 for the
  // names. A new set needs a number of its own.
  const auto radio = [](QWidget* parent, const char* nom, std::string_view cle, int groupe) {
    auto* r = new TBVSkinRadioButton(parent);
    r->setObjectName(nom);
    r->SetAutoSize(false);
    r->GroupeIndex = groupe;
    r->SetCaption(panneauxTexte(cle));
    return r;
  };
  const auto caseACocher = [](QWidget* parent, const char* nom, std::string_view cle) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetAutoSize(false);
    c->SetCaption(panneauxTexte(cle));
    return c;
  };
  const auto libelle = [](QWidget* parent, const char* nom) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    return l;
  };
  // Assigning OnClick replaces the previous handler, so a control has one action. The action is
  // moved into the closure and run through ProtegerGestionnaire, as the legend button's is.
  const auto surClic = [](TBVCustomCBRB* c, std::function<void()> action) {
    c->OnClick = [action = std::move(action)](QWidget*) { ProtegerGestionnaire(action); };
  };

  // The resource constraints: only free, or with the constraints ticked below.
  PanelContraintesRessource = panneau("PanelContraintesRessource");
  RBSansContraintes = radio(PanelContraintesRessource, "RBSansContraintes", "FicSelecRBSansContraintes", 1);
  RBAvecContraintes = radio(PanelContraintesRessource, "RBAvecContraintes", "FicSelecRBAvecContraintes", 1);
  // The Checked test leaves the work to the radio that has just been chosen. The model changes the
  // session's constraints and the flags in d, then the boxes are ticked again from the session
  // before the list is refilled.
  surClic(RBSansContraintes, [this] {
    if (!RBSansContraintes->Checked()) return;
    TDrapeauxContraintes d{PanneauContraintes, LegendeVisible};
    ChoisirSansContraintes(Session->Etat, Session->Etat.Genre, d);
    PanneauContraintes = d.Panneau;
    InitialiserContraintes();
    RafraichirSelection();
  });
  // The new flags must be stored before DisposerOptions, which reads them to decide the layout.
  // DisposerOptions also unticks the constraint boxes it hides, so InitialiserContraintes comes
  // after it to give the session's state the last word on the ticks.
  surClic(RBAvecContraintes, [this] {
    if (!RBAvecContraintes->Checked()) return;
    TDrapeauxContraintes d{PanneauContraintes, LegendeVisible};
    const std::uint8_t genre = Session->Etat.Genre;
    ChoisirAvecContraintes(Session->Etat, genre, ContraintesCompletes(genre, Session->ParametresBase), d);
    PanneauContraintes = d.Panneau;
    LegendeVisible = d.Legende;
    DisposerOptions();
    InitialiserContraintes();
    RafraichirSelection();
  });
  BtnLegende = new TBVFlatBoutonImage(PanelContraintesRessource);
  BtnLegende->setObjectName("BtnLegende");
  BtnLegende->resize(19, 19);
  BtnLegende->ChargerImageBouton("DeployerPourListe");
  BtnLegende->OnClick = [this] { ProtegerGestionnaire([this] { BtnLegendeClick(); }); };

  // The detailed constraints: the left column's three boxes, the right column's eight.
  PanelContraintesDetaillees = panneau("PanelContraintesDetaillees");
  for (std::uint8_t c = 0; c < NombreCasesContraintes; ++c) {
    // The brevanor:: prefix reaches the model's description table; without it the name would mean
    // the member array of check boxes, which is filled from that table at the same index.
    const TDescriptionCaseContrainte& d = brevanor::CasesContraintes[c];
    TBVSkinCheckBox* b = caseACocher(PanelContraintesDetaillees, std::string(d.Nom).c_str(), d.Legende);
    const TColor couleur = c == CaseVoeux     ? panneauxCouleurVoeux
                           : c == CaseIndispo ? panneauxCouleurIndispo
                                              : panneauxCouleurIndispoSouple;
    MarqueursContraintes[c] = new TMarqueurContraintePanneau(PanelContraintesDetaillees, couleur, std::string(d.Image));
    this->CasesContraintes[c] = b;
    // The wish box is ticked, disabled and left without a handler: it serves as a legend for its
    // colour, not as a choice.
    if (c == CaseVoeux) {
      b->SetCoche(true);
      b->setEnabled(false);
      continue;
    }
    // The genre is read at click time rather than captured, because the controls are made once
    // while the session's genre can differ between uses. The label of CaseIndispoSouple depends on
    // that genre; the other boxes take theirs from the table.
    surClic(b, [this, b, c] {
      const std::uint8_t genre = Session->Etat.Genre;
      const std::uint8_t etiquette =
          c == CaseIndispoSouple ? EtiquetteIndispoSouple(genre) : brevanor::CasesContraintes[c].Etiquette;
      ChoisirContrainte(Session->Etat, genre, etiquette, b->Checked());
      RafraichirSelection();
    });
  }

  // The MEF conformity and the period buttons.
  PanelMEF = panneau("PanelMEF");
  BarreMEF = new QWidget(PanelMEF);
  BarreMEF->setObjectName("BarreMEF");
  BarreMEF->setAutoFillBackground(true);
  BarreMEF->setPalette(QPalette(Qt::gray));
  CheckBoxMef = caseACocher(PanelMEF, "CheckBoxMef", "FicSelecConformeMEFZoK");
  // The choice is stored with the fills, which may be absent; the list is refilled in both cases.
  surClic(CheckBoxMef, [this] {
    if (Session->Remplissages) Session->Remplissages->ConformesMEF = CheckBoxMef->Checked();
    RafraichirSelection();
  });
  LabelLegendeMEFConforme = libelle(PanelMEF, "LabelLegendeMEFConforme");
  LabelLegendeMEFNonConforme = libelle(PanelMEF, "LabelLegendeMEFNonConforme");
  CarreMEFConforme = new TMarqueurContraintePanneau(PanelMEF, panneauxCouleurConforme, "");
  CarreMEFNonConforme = new TMarqueurContraintePanneau(PanelMEF, panneauxCouleurNonConforme, "");
  BtnTotalementLibre = radio(PanelMEF, "BtnTotalementLibre", "FicSelecLibrePourTousCours", 2);
  BtnPartiellementLibre = radio(PanelMEF, "BtnPartiellementLibre", "FicSelecLibreCertainsCours", 2);
  // One option holds both radios: 1 for free for all courses, 0 for free for some. It belongs to
  // the current genre, and PreparerPanneaux reads it back to tick the matching radio.
  const auto libre = [this](bool tous, TBVSkinRadioButton* b) {
    if (!b->Checked()) return;
    Session->Etat.OptionsDe(Session->Etat.Genre)[OptionLibrePourTous] = tous ? 1 : 0;
    RafraichirSelection();
  };
  surClic(BtnTotalementLibre, [this, libre] { libre(true, BtnTotalementLibre); });
  surClic(BtnPartiellementLibre, [this, libre] { libre(false, BtnPartiellementLibre); });

  // The assignment to all or to the selection.
  PanelCheckBoxAffectation = panneau("PanelCheckBoxAffectation");
  LabelTitreAffectation = libelle(PanelCheckBoxAffectation, "LabelTitreAffectation");
  LabelTitreAffectation->SetCaption(panneauxTexte("FicSelecAffecterSimultanement"));
  RBTout = radio(PanelCheckBoxAffectation, "RBTout", "FicSelecRBAffecterTout", 3);
  RBSelection = radio(PanelCheckBoxAffectation, "RBSelection", "FicSelecRBAffecterSelection", 3);
  // Two options describe this choice and are written together so that they stay opposite: RBTout
  // gives 1 and 0, RBSelection gives 0 and 1. Unlike the filter options, this one does not refill
  // the list.
  const auto affecter = [this](bool tout, TBVSkinRadioButton* b) {
    if (!b->Checked()) return;
    TOptionsSelection& o = Session->Etat.OptionsDe(Session->Etat.Genre);
    o[OptionAffecterTout] = tout ? 1 : 0;
    o[OptionAffecterSelection] = tout ? 0 : 1;
  };
  surClic(RBTout, [this, affecter] { affecter(true, RBTout); });
  surClic(RBSelection, [this, affecter] { affecter(false, RBSelection); });

  // The conformity of the weightings to STSWEB and of the modalities to co-teaching.
  PanelSTSWEB = panneau("PanelSTSWEB");
  CBoxSTSWEB = caseACocher(PanelSTSWEB, "CBoxSTSWEB", "Conformes à STSWEB");
  // The box says conform while the option stores non-conform, so a ticked box goes with 0. The
  // handler flips the option instead of reading the box, which works because PreparerPanneaux
  // first sets the tick from the same option: from ticked and 0, a click gives unticked and 1.
  surClic(CBoxSTSWEB, [this] {
    TOptionsSelection& o = Session->Etat.OptionsDe(SelectionPonderations);
    o[OptionPonderationsNonConformes] = o[OptionPonderationsNonConformes] != 0 ? 0 : 1;
    RafraichirSelection();
  });
  PanelModalite = panneau("PanelModalite");
  CBConformeCoEnseignement = caseACocher(PanelModalite, "CBConformeCoEnseignement", "Conformes au coenseignement");
  surClic(CBConformeCoEnseignement, [this] {
    TOptionsSelection& o = Session->Etat.OptionsDe(SelectionModalites);
    o[OptionModalitesNonConformes] = o[OptionModalitesNonConformes] != 0 ? 0 : 1;
    RafraichirSelection();
  });
  // The correspondence with the administration's classes.
  PanelCorrespondance1 = panneau("PanelCorrespondance1");
  RadioButtonCreer = radio(PanelCorrespondance1, "RadioButtonCreer", "FicSelecCreerClasse", 4);
  RadioButtonIgnorer = radio(PanelCorrespondance1, "RadioButtonIgnorer", "FicSelecAucuneCorrespondance", 4);
  RadioButtonCorrespondance = radio(PanelCorrespondance1, "RadioButtonCorrespondance", "FicSelecCorrespondance", 4);
  CBClassesZOKSansCorrespondance =
      caseACocher(PanelCorrespondance1, "CBClassesZOKSansCorrespondance", "FicSelecClassesSansCorrespondance");
  // These numbers are cast to TChoixCorrespondance in ChoisirCorrespondance, so they must follow
  // that enumeration: 0 creates the class, 1 ignores it, 2 makes it correspond to a listed one.
  // PreparerPanneaux starts on 2.
  const std::uint8_t choix[] = {0, 1, 2};
  for (const std::uint8_t c : choix) {
    TBVSkinRadioButton* b = c == 0 ? RadioButtonCreer : c == 1 ? RadioButtonIgnorer : RadioButtonCorrespondance;
    surClic(b, [this, b, c] {
      if (b->Checked()) ChoisirCorrespondance(c);
    });
  }
  // The OK button is worked out after the refill, from the number of rows selected at that point,
  // since a refill can change the selection.
  surClic(CBClassesZOKSansCorrespondance, [this] {
    if (Session->Remplissages)
      Session->Remplissages->ClassesSansCorrespondance = CBClassesZOKSansCorrespondance->Checked();
    RafraichirSelection();
    BoutonValider->setEnabled(
        ValiderCorrespondance(static_cast<TChoixCorrespondance>(ChoixCorrespondance),
                              static_cast<std::uint32_t>(ListeSelection->NombreLignesSelectionnees())));
  });
  PanelCorrespondance2 = panneau("PanelCorrespondance2");
  RadioButtonNomZOK = radio(PanelCorrespondance2, "RadioButtonNomZOK", "FicSelecNomZOK", 5);
  RadioButtonNomGEP = radio(PanelCorrespondance2, "RadioButtonNomGEP", "FicSelecNomGEP", 5);
  // Made a child of the inner list so that DisposerOptions can place it with cell coordinates
  // directly.
  ComboPeriodeRemplacant = new TBVbsSkinComboBox(ListeSelection->ListeInterne());
  ComboPeriodeRemplacant->setObjectName("ComboPeriodeRemplacant");
  ComboPeriodeRemplacant->hide();

  LabelExportMorvane = libelle(this, "LabelExportMorvane");
  LabelExportMorvane->SetCaption(panneauxTexte("FicSelecExportMORVANE"));
  LabelExportMorvane->hide();

  // The rules and the request before a row is added.
  RegleSelection = [this] { ReglesDeSelection(); };
  // The list counts its fixed rows in c.Y, whereas the rules number the rows from 1 after them.
  // With one fixed row, Y = 1 becomes row 1 and Y = 3 becomes row 3; with two, Y = 2 becomes row
  // 1. A fixed row is accepted without consulting the rules.
  ListeSelection->SurRequeteSelection = [this](QWidget*, TListCoord c) {
    const int fixes = ListeSelection->FixedRows();
    return c.Y < fixes || RequeteAjoutSelection(static_cast<std::uint32_t>(c.Y - fixes + 1));
  };
}

// Brings the captions and ticks into line with the session before the list is filled. Since o is a
// reference into the session, the ticks set further down show the options as they stand after the
// MEF availability has been computed.
void TFicheSelection::PreparerPanneaux() {
  const std::uint8_t genre = Session->Etat.Genre;
  const TOptionsSelection& o = Session->Etat.Options[genre];
  // The MEF availability, read before the fill.
  TEntreeMEFSelection mef;
  mef.Parametres = Session->ParametresBase;
  mef.AvecCours = AvecCours;
  mef.ContexteCreation = Application != nullptr ? Application->ContexteCreation() : 0;
  // The hook is optional and runs after the defaults are filled in, so it can complete or replace
  // them before the computation uses them.
  if (Session->EntreeMEF) Session->EntreeMEF(mef);
  CalculerDisponibiliteMEF(Session->Etat, mef);
  CheckBoxMef->SetCaption(Session->ParametresBase.MEFAdministration
                              ? panneauxTexteNomme("FicSelecConformeMEFGEP", Session->NomBaseAdministration)
                              : panneauxTexte("FicSelecConformeMEFZoK"));
  RadioButtonCreer->SetCaption(panneauxTexteNomme("FicSelecCreerClasse", Session->NomBaseAdministration));
  RadioButtonNomGEP->SetCaption(panneauxTexteNomme("FicSelecNomGEP", Session->NomBaseAdministration));
  // The correspondence opens on choice 2. ChoisirCorrespondance is called directly so that the
  // name radios, the list and the OK button take the matching state without waiting for a click.
  if (genre == SelectionCorrespondance) {
    RadioButtonCorrespondance->SetCoche(true);
    ChoisirCorrespondance(2);
  }
  BtnTotalementLibre->SetCoche(o[OptionLibrePourTous] != 0);
  BtnPartiellementLibre->SetCoche(o[OptionLibrePourTous] == 0);
  RBTout->SetCoche(o[OptionAffecterTout] != 0);
  RBSelection->SetCoche(o[OptionAffecterSelection] != 0);
  CBoxSTSWEB->SetCoche(Session->Etat.Options[SelectionPonderations][OptionPonderationsNonConformes] == 0);
  CBConformeCoEnseignement->SetCoche(Session->Etat.Options[SelectionModalites][OptionModalitesNonConformes] == 0);
  InitialiserContraintes();
}

// Ticks the boxes from the constraints the session admits for the genre, and opens the detailed
// panel's flag when there are some. Genres outside 2 to 7 have no such state here: their boxes and
// flag are left untouched.
void TFicheSelection::InitialiserContraintes() {
  const std::uint8_t genre = Session->Etat.Genre;
  if (genre < 2 || genre > 7) return;
  const TCochesContraintes t = brevanor::InitialiserContraintes(genre, Session->Etat.ContraintesAdmisesDe(genre));
  for (std::uint8_t c = 0; c < NombreCasesContraintes; ++c) CasesContraintes[c]->SetCoche(t.Coche[c]);
  RBSansContraintes->SetCoche(t.SansContraintes);
  RBAvecContraintes->SetCoche(!t.SansContraintes);
  PanneauContraintes = !t.SansContraintes;
}

// Gathers the session, the flags and the application's context into one input, lets the model
// compute the rectangles in form coordinates, then applies them panel by panel. The first test
// lets it be called before the list, the panels or the session exist. It can run again after a
// flag or size change, as it creates nothing.
void TFicheSelection::DisposerOptions() {
  if (ListeSelection == nullptr || PanelContraintesRessource == nullptr || Session == nullptr) return;
  TEtatSelection& etat = Session->Etat;
  TEntreeDispositionOptions e;
  e.Genre = etat.Genre;
  e.Options = etat.Options[etat.Genre];
  e.Parametres = Session->ParametresBase;
  e.Drapeaux = {PanneauContraintes, LegendeVisible};
  e.Diagnostic = Diagnostic;
  e.AvecCours = AvecCours;
  e.AvecNouveau = AvecNouveau;
  // Without an application, the number of edited courses and the creation context keep the input's
  // defaults.
  if (Application != nullptr) {
    TEntreeDiagnosticSelection d;
    Application->CompleterDiagnostic(d);
    e.NombreCoursEdites = d.NombreCoursEdites;
    e.ContexteCreation = Application->ContexteCreation();
  }
  const QRect zone = contentsRect();
  // QRect's right and bottom are inclusive while the model's are exclusive, hence the + 1: a zone
  // of 400 pixels starting at 0 has right() = 399 and gives Right = 400.
  e.Zone = {zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1};
  const TDispositionOptions d = brevanor::DisposerOptions(etat, e);
  HauteursPanneauxOptions = d.HauteursPanneaux;
  DispositionContraintes = d.DispositionDetaillee;

  panneauxPlacer(PanelSTSWEB, d.STSWEB);
  if (!d.STSWEB.Vide()) CBoxSTSWEB->setGeometry(4, 4, d.STSWEB.Largeur() - 8, 20);
  panneauxPlacer(PanelModalite, d.Modalite);
  if (!d.Modalite.Vide()) CBConformeCoEnseignement->setGeometry(4, 4, d.Modalite.Largeur() - 8, 20);
  panneauxPlacer(CheckBoxExtrait, d.CaseExtrait);
  CheckBoxExtrait->setEnabled(d.CaseExtraitActive);

  panneauxPlacer(PanelContraintesRessource, d.Contraintes);
  const QPoint origineRessource(d.Contraintes.Left, d.Contraintes.Top);
  panneauxPlacer(RBSansContraintes, d.RBSans, origineRessource);
  panneauxPlacer(RBAvecContraintes, d.RBAvec, origineRessource);
  panneauxPlacer(BtnLegende, d.BtnLegende, origineRessource);

  panneauxPlacer(PanelContraintesDetaillees, d.Detaillees);
  if (!d.Detaillees.Vide()) {
    const TDispositionContraintes& c = d.DispositionDetaillee;
    // Two columns when the right one shows a box; the left one alone takes the width.
    const bool deuxColonnes = c.NombreVisibles > 3;
    const int moitie = deuxColonnes ? d.Detaillees.Largeur() / 2 : d.Detaillees.Largeur();
    for (std::uint8_t k = 0; k < NombreCasesContraintes; ++k) {
      const bool droite = c.Droite(static_cast<TCaseContrainte>(k));
      // The right column takes what the halving leaves, so an odd width loses no pixel: 201 gives
      // 100 on the left and 101 on the right.
      const int gauche = droite ? moitie : 0, largeur = droite ? d.Detaillees.Largeur() - moitie : moitie;
      CasesContraintes[k]->setVisible(c.Visible[k]);
      MarqueursContraintes[k]->setVisible(c.Visible[k]);
      if (!c.Visible[k]) {
        // A hidden box must not keep a tick from an earlier layout or genre;
        // InitialiserContraintes sets the ticks again from the session.
        CasesContraintes[k]->SetCoche(false);
        continue;
      }
      // The box stops 20 pixels before the column's right edge and the 12 pixel marker starts 16
      // before it, which leaves 4 pixels on either side of the marker. The + 4 centres it in the
      // row: (20 - 12) / 2.
      CasesContraintes[k]->setGeometry(gauche + 2, c.Haut[k], largeur - 22, 20);
      MarqueursContraintes[k]->move(gauche + largeur - 16, c.Haut[k] + 4);
    }
  }

  panneauxPlacer(PanelMEF, d.MEF);
  if (!d.MEF.Vide()) {
    const QPoint origineMEF(d.MEF.Left, d.MEF.Top);
    panneauxPlacer(BarreMEF, d.BarreMEF, origineMEF);
    panneauxPlacer(CheckBoxMef, d.CaseMEF, origineMEF);
    CheckBoxMef->setEnabled(d.CaseMEFActive);
    TRect l1 = d.LegendeMEF, l2 = d.LegendeMEF;
    // The legend's rectangle is cut into two stacked lines sharing one edge: Top 100 and height 30
    // give 100 to 115 and 115 to 130. With an odd height the second line gets the extra pixel.
    l1.Bottom = l2.Top = d.LegendeMEF.Top + d.LegendeMEF.Hauteur() / 2;
    for (auto [label, r, cle] : {std::tuple{LabelLegendeMEFConforme, l1, d.LegendeConforme},
                                 std::tuple{LabelLegendeMEFNonConforme, l2, d.LegendeNonConforme}}) {
      // The 16 pixels on the left leave room for the colour square, which starts at 2 and is 10
      // wide, so 4 pixels separate it from the text.
      panneauxPlacer(label, d.LegendeMEF.Vide() ? TRect{} : TRect{r.Left + 16, r.Top, r.Right, r.Bottom}, origineMEF);
      label->SetCaption(panneauxTexte(cle));
      // A TColor keeps red in its low byte, so 0x0000FF is red and 0 is black.
      label->SetCouleurPolice(d.LegendeRouge ? TColor{0x0000FF} : TColor{0});
    }
    // The colour squares beside a black legend only.
    const bool carres = !d.LegendeMEF.Vide() && !d.LegendeRouge;
    CarreMEFConforme->setVisible(carres);
    CarreMEFNonConforme->setVisible(carres);
    if (carres) {
      CarreMEFConforme->setGeometry(l1.Left + 2 - d.MEF.Left, l1.Top - d.MEF.Top + (l1.Hauteur() - 10) / 2, 10, 10);
      CarreMEFNonConforme->setGeometry(l2.Left + 2 - d.MEF.Left, l2.Top - d.MEF.Top + (l2.Hauteur() - 10) / 2, 10, 10);
    }
    panneauxPlacer(BtnTotalementLibre, d.BtnTotalementLibre, origineMEF);
    panneauxPlacer(BtnPartiellementLibre, d.BtnPartiellementLibre, origineMEF);
  }

  panneauxPlacer(PanelCheckBoxAffectation, d.Affectation);
  const QPoint origineAffectation(d.Affectation.Left, d.Affectation.Top);
  panneauxPlacer(LabelTitreAffectation, d.TitreAffectation, origineAffectation);
  panneauxPlacer(RBTout, d.RBTout, origineAffectation);
  panneauxPlacer(RBSelection, d.RBSelection, origineAffectation);
  RBSelection->setEnabled(d.RBSelectionActive);

  panneauxPlacer(PanelCorrespondance1, d.Correspondance1);
  if (!d.Correspondance1.Vide()) {
    int y = 2;
    // The casts give the list one element type, as radios and check box differ. The rows fall at y
    // = 2, 19, 36 and 53, and the check box is indented to 18, under the correspondence radio it
    // follows.
    for (TBVCustomCBRB* c :
         {static_cast<TBVCustomCBRB*>(RadioButtonCreer), static_cast<TBVCustomCBRB*>(RadioButtonIgnorer),
          static_cast<TBVCustomCBRB*>(RadioButtonCorrespondance),
          static_cast<TBVCustomCBRB*>(CBClassesZOKSansCorrespondance)}) {
      c->setGeometry(c == CBClassesZOKSansCorrespondance ? 18 : 2, y, d.Correspondance1.Largeur() - 20, 17);
      y += 17;
    }
  }
  panneauxPlacer(PanelCorrespondance2, d.Correspondance2);
  if (!d.Correspondance2.Vide()) {
    RadioButtonNomZOK->setGeometry(2, 2, d.Correspondance2.Largeur() - 4, 17);
    RadioButtonNomGEP->setGeometry(2, 19, d.Correspondance2.Largeur() - 4, 17);
  }
  panneauxPlacer(LabelExportMorvane, d.Export);
  ListeSelection->setGeometry(panneauxVersQRect(d.Liste));
  PanelBoutons->setGeometry(panneauxVersQRect(d.Boutons));
  BoutonNouveau->setVisible(d.BoutonNouveau);
  // The replacement period box over the list's third column, one row below its top.
  const bool combo = e.Options[OptionRemplacement] != 0 && ListeSelection->ColCount() >= 3;
  ComboPeriodeRemplacant->setVisible(combo);
  // Column 2 is the third one, so the ColCount test above keeps the index valid. The cell's height
  // serves as the y position, which puts the box just under row 0.
  if (combo) {
    const TRect c = ListeSelection->RectangleDeCellule(2, 0);
    ComboPeriodeRemplacant->setGeometry(c.Left, c.Hauteur(), c.Largeur(), 18);
  }
  ActualiserHintBtnLegende();
}

// Applies the state the model gives for a choice and the current number of selected rows. That
// number is read before the selection is cleared, and the OK button is set last so that the
// model's answer is the one that remains.
void TFicheSelection::ChoisirCorrespondance(std::uint8_t choix) {
  ChoixCorrespondance = choix;
  const TEtatCorrespondance e =
      brevanor::ChoisirCorrespondance(static_cast<TChoixCorrespondance>(choix),
                                      static_cast<std::uint32_t>(ListeSelection->NombreLignesSelectionnees()));
  RadioButtonNomZOK->setEnabled(e.NomsActifs);
  RadioButtonNomGEP->setEnabled(e.NomsActifs);
  RadioButtonNomZOK->SetCoche(e.NomZOK);
  RadioButtonNomGEP->SetCoche(e.NomGEP);
  if (e.ViderSelection) ListeSelection->ViderSelection();
  ListeSelection->setEnabled(e.ListeActive);
  ListeSelection->ListeInterne()->update();
  BoutonValider->setEnabled(e.Valider);
}

// Moves the session list's cursor to the clicked row to find its name's rank in the source. A row
// that cannot be reached gives rank 0. The marks live in the session, so the list needs a repaint
// to show them.
void TFicheSelection::MarquerPoleSurClic(std::uint32_t ligne) {
  const TypeLigneSelection* l = Session->Liste.AllerALigne(ligne) ? Session->Liste.Courante() : nullptr;
  const std::uint32_t rang = l != nullptr ? Source->RangNom(0, l->Numero) : 0;
  MarquerProfesseurPole(Session->MarquesPole, Session->Etat.Genre == SelectionPoleResponsable, ligne, rang);
  ListeSelection->ListeInterne()->update();
}

// The flag is flipped before the other two calls because the button's hint and the layout depend
// on it.
void TFicheSelection::BtnLegendeClick() {
  LegendeVisible = !LegendeVisible;
  ActualiserHintBtnLegende();
  Dimensionner(true);
}

// The pressed look comes from the model, not from the click, so the button also follows flags
// changed by the constraint radios. An empty key removes the hint.
void TFicheSelection::ActualiserHintBtnLegende() {
  const TIndicationLegende i =
      IndicationBoutonLegende(Session->Etat.Options[Session->Etat.Genre], {PanneauContraintes, LegendeVisible});
  BtnLegende->setToolTip(i.Cle.empty() ? QString() : panneauxTexte(i.Cle));
  BtnLegende->SetEnfonce(i.Enfonce);
}

namespace {

// Takes one snapshot of what the rules depend on, shared by ReglesDeSelection and
// RequeteAjoutSelection so that both judge by the same criteria. Without an application, the
// extraction and hidden planning cases are false.
TEntreeReglesSelection panneauxEntreeRegles(const TFicheSelection& f, const TContexteSelection& c) {
  TEntreeReglesSelection e;
  e.Genre = f.Session->Etat.Genre;
  e.AvecVide = f.AvecVide;
  e.Extraction = f.Application != nullptr && f.Application->ContexteCreation() == 3;
  e.ChoixMultiple = (f.ListeSelection->ZoKOptions() & AvecMultiSelec) != 0;
  e.PlanningMasque = f.Application != nullptr && f.Application->PlanningOuvert() && f.Session->Etat.Masque != 0;
  e.AffichageEleves = c.AffichageListeEleves || c.AffichageRencontresEleves;
  // The keys held at the list's last press (or key).
  const Qt::KeyboardModifiers m = EtatTouchesListe();
  e.ShiftOuCtrl = (m & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
  e.PasFleche = f.PasFleche;
  return e;
}

// Selected rows are indexed from 1 in the list. Their order is kept, and it counts when
// ReglesDeSelection compares two selections.
std::vector<std::uint32_t> panneauxSelectionDe(const TBVSkinListe& liste) {
  std::vector<std::uint32_t> s;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) s.push_back(liste.LigneSelectionnee(i));
  return s;
}

}  // namespace

// Lets the model correct the selection after a change, then brings the list and the OK button into
// line. Clearing and selecting rows below can lead back here through RegleSelection; ReglesEnCours
// stops that recursion, so an added exit must reset it as the two existing ones do.
void TFicheSelection::ReglesDeSelection() {
  if (ReglesEnCours) return;
  ReglesEnCours = true;
  const bool actifs =
      Application == nullptr || ListeGardeSesOptions(Application->Consultation(), Application->ContexteCreation(),
                                                     Application->PlanningOuvert(), Session->Etat.Masque);
  // With the rules inactive, the selection is left as the user made it and one selected row is
  // enough to enable OK.
  if (!actifs) {
    BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
    ReglesEnCours = false;
    return;
  }
  const TResultatReglesSelection r =
      AppliquerReglesSelection(Session->Liste, Session->Relations, panneauxEntreeRegles(*this, ContexteRemplissage()),
                               panneauxSelectionDe(*ListeSelection));
  // The row count is updated before rows are selected, because the numbers in r.Selection refer to
  // the changed tree.
  if (r.ArbreChange) ListeSelection->SetRowCount(static_cast<int>(Session->Liste.NombreLignesListe()));
  // An unchanged selection is left alone: {2, 3} against {2, 3} touches nothing, while {2, 3}
  // reduced to {2} is cleared and rebuilt. A changed tree forces the rebuild even when the numbers
  // match, since the same number may now mean another row.
  if (r.Selection != panneauxSelectionDe(*ListeSelection) || r.ArbreChange) {
    ListeSelection->ViderSelection();
    for (const std::uint32_t l : r.Selection) ListeSelection->SelectionnerLigne(static_cast<int>(l));
  }
  if (r.ArbreChange) Dimensionner(true);
  ListeSelection->ListeInterne()->update();
  BoutonValider->setEnabled(r.Valider);
  ReglesEnCours = false;
}

// Answers before the row joins the selection, so the selection handed to the model does not yet
// count it; ligne is numbered from 1. With nothing selected there is no row it could conflict
// with.
bool TFicheSelection::RequeteAjoutSelection(std::uint32_t ligne) {
  const TEntreeReglesSelection e = panneauxEntreeRegles(*this, ContexteRemplissage());
  // A plain click replaces the selection: nothing to check.
  if (!e.ShiftOuCtrl || ListeSelection->NombreLignesSelectionnees() == 0) return true;
  return AccepterAjoutSelection(Session->Liste, Session->Relations, e, panneauxSelectionDe(*ListeSelection), ligne);
}

}  // namespace brevanor
