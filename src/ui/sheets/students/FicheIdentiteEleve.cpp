/*
 * Shows the identity and schooling of the selected students: a read card for one, a set of shared
 * editors for several. The functions at the end lend the form's panel to a host through one static
 * state, and ActualiserIdentiteEleve chooses between AfficherEleve and AfficherSelection by the
 * size of the selection. Both fill the controls first and finish in DisposerFaces, which places
 * everything by hand from the texts, visibilities and heights it finds. Edits go through dialogs
 * for one student and through Multi for several, then come back by ApresModification. Seul
 * remembers the face shown, and EnAffichage mutes the shared editors while they are filled.
 */
#include "ui/sheets/students/FicheIdentiteEleve.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/people/Pays.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/EMail.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/FichesIdentite.h"
#include "ui/sheets/PretPanneau.h"
#include "ui/sheets/students/CadreIdentiteEleve.h"
#include "ui/sheets/students/CadreScolariteEleve.h"
#include "ui/sheets/students/CommunCadresEleve.h"
#include "ui/sheets/students/PanneauAnneeEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_fieScolarite{"FicAffInfosEleveIdent_RS_Scolarite", "Scolarité"};
constexpr TChaineDeRessource RS_fieLieuNaissance{"FicAffInfosEleveIdent_RS_LieuNaissance", "Lieu de naissance"};
constexpr TChaineDeRessource RS_fieNationalite{"FicAffInfosEleveIdent_RS_Nationalite", "Nationalité"};
constexpr TChaineDeRessource RS_fieProvenance{"FicAffInfosEleveIdent_RS_Provenance", "Provenance"};
constexpr TChaineDeRessource RS_fieMotifSortie{"FicAffInfosEleveIdent_RS_MotifSortie", "Motif de sortie"};
constexpr TChaineDeRessource RS_fieSexe{"FicAffInfosEleveIdent_RS_Sexe", "Sexe"};
constexpr TChaineDeRessource RS_fieSMS{"FicAffInfosEleveIdent_RS_AcceptentSMS", "Acceptent les SMS"};
constexpr TChaineDeRessource RS_fieDateSortie{"FicAffInfosEleveIdent_RS_DateSortie", "Date de sortie établissement"};
constexpr TChaineDeRessource RS_fieEnvoyerCourrier{"FicAffInfosEleveIdent_RS_EnvoyerCourrier", "Envoyer un courrier"};
constexpr TChaineDeRessource RS_fieEnvoyerSMS{"FicAffInfosEleveIdent_RS_EnvoyerSMS", "Envoyer un SMS"};
constexpr TChaineDeRessource RS_fieEnvoyerEmail{"FicAffInfosEleveIdent_RS_EnvoyerEmail", "Envoyer un e-mail"};
constexpr TChaineDeRessource RS_fieSMSImpossible{"FicAffInfosEleveIdent_RS_SMSImpossible",
                                                 "Envoi de SMS impossible, aucun numéro de téléphone portable saisi"};
constexpr TChaineDeRessource RS_fieSMSAutorise{"FicAffInfosEleveIdent_RS_SMSAutorise", "Envoi de SMS autorisé"};
constexpr TChaineDeRessource RS_fieSMSInterdit{"FicAffInfosEleveIdent_RS_SMSInterdit", "Envoi de SMS interdit"};
constexpr TChaineDeRessource RS_fieTitreProvenance{"FicAffInfosEleveIdent_RS_TitreProvenance", "Provenance de l'élève"};
constexpr TChaineDeRessource RS_fieTitreMotif{"FicAffInfosEleveIdent_RS_TitreMotif", "Motif de sortie de l'élève"};

constexpr int fieMarge = 5, fieLigne = 18, fieTitre = 20, fieCrayon = 18, fieLargeur = 620, fieLibelleMulti = 150;
constexpr int fieChampMulti = 220, fieEcartAnnee = 7;

QString fieTexte(const std::string& t) { return QString::fromStdString(t); }
QString fieRes(const TChaineDeRessource& r) { return fieTexte(TexteRessource(r)); }

// The parent owns the control, so the pointers kept by the form are never deleted by hand.
template <class T>
T* fieCreer(QWidget* parent, const char* nom) {
  auto* w = new T(parent);
  w->setObjectName(nom);
  return w;
}

// A picture drawn at the top left of its control (the sex of the card).
class TImageSexeEleve : public QWidget {
 public:
  using QWidget::QWidget;
  void SetImage(const QImage& image) {
    Image = image;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A null image paints nothing; AfficherEleve passes one when the student was not found.
    if (Image.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, Image);
  }

 private:
  QImage Image;
};

// The program's window state.
using TEtatIdentiteEleve = TPretPanneau<IContexteIdentiteEleve>;
// One state for the whole program, built at first use: the hosting functions below all work on the
// same lent form.
TEtatIdentiteEleve& fieEtat() {
  static TEtatIdentiteEleve etat;
  return etat;
}

// Libelle points to a caption constant of this file, which lives as long as the program, so the
// table holds no text of its own.
struct TDescListeIdentiteEleve {
  ListeIdentiteMulti Liste;
  const TChaineDeRessource* Libelle;
  const char *Combo, *Bouton;
};
// The order here is the order of the rows on screen. Birth place and nationality take ranks 0 and
// 1 of the identity group, provenance and leaving reason ranks 0 and 1 of the schooling group.
constexpr TDescListeIdentiteEleve fieListes[] = {
    {ListeIdentiteMulti::LieuNaissance, &RS_fieLieuNaissance, "CBBoxMultiLieuNaissance", "BtnMultiLieuNaissance"},
    {ListeIdentiteMulti::Nationalite, &RS_fieNationalite, "CBBoxMultiNationalite", "BtnMultiNationalite"},
    {ListeIdentiteMulti::Provenance, &RS_fieProvenance, "CBMultiProvenance", "BtnMultiProvenance"},
    {ListeIdentiteMulti::MotifSortie, &RS_fieMotifSortie, "CBMultiMotifSortieEtab", "BtnMotifSortieEtab"},
};

}  // namespace

// ---- Creation ----------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(IContexteIdentiteEleve& contexte, QWidget* parent)
    : QWidget(parent), Contexte(contexte), Base(contexte.Base()), Multi(std::make_unique<TModeleIdentiteMulti>(Base)) {
  // Runs once the members are set, because the year areas built in it receive Base.
  FormCreate();
}

TFicheAffichageInfosEleveIdent::~TFicheAffichageInfosEleveIdent() = default;

// Creates both faces at once; later displays only fill, show and place them. The SMS and
// previous-year settings are read here, so the controls that depend on them follow the values
// found at creation.
void TFicheAffichageInfosEleveIdent::FormCreate() {
  setObjectName("FicheAffichageInfosEleveIdent");
  IServicesFichesEleves& services = ServicesFichesEleves();
  const bool sms = services.GestionSMS();
  PanelInfosEleveIdent = fieCreer<TZoKPanel>(this, "PanelInfosEleveIdent");
  PanelInfosEleveIdent->hide();
  // The panel is lent to another window, so the form learns of its size changes through this
  // filter and not through its own resize event.
  PanelInfosEleveIdent->installEventFilter(this);
  ScrollBox = fieCreer<TBVbsSkinScrollBox>(PanelInfosEleveIdent, "ScrollBox");
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The content keeps the size that DisposerFaces gives it, and the scroll box shows its vertical
  // bar when that is taller than the view.
  ScrollBox->setWidgetResizable(false);
  // Created without a parent: setWidget makes the scroll box its owner.
  PanelContenu = new QWidget;
  PanelContenu->setObjectName("PanelContenu");
  ScrollBox->setWidget(PanelContenu);

  CreerTitreFiche(PanelContenu, "PanelTitreIdentite", "PuceTitreIdentite", "BtnCrayonIdentite", PanelTitreIdentite,
                  PuceTitreIdentite, BtnCrayonIdentite);
  BtnCrayonIdentite->OnClick = [this](QWidget*) { SurEditionIdentite(); };

  // One student: the identity card.
  GroupBoxIdentite = fieCreer<QWidget>(PanelContenu, "GroupBoxIdentite");
  PanelGauche = fieCreer<QWidget>(GroupBoxIdentite, "PanelGauche");
  PanelNom = fieCreer<QWidget>(PanelGauche, "PanelNom");
  LabelNom = fieCreer<TBVLabel>(PanelNom, "LabelNom");
  QFont gras = LabelNom->font();
  gras.setBold(true);
  LabelNom->setFont(gras);
  PanelBoutons = fieCreer<QWidget>(PanelNom, "PanelBoutons");
  ImageSexe = fieCreer<TImageSexeEleve>(PanelBoutons, "ImageSexe");
  ImageSexe->setGeometry(0, 1, 16, 16);
  BtnAccepteSMS = fieCreer<TBVbsSkinButton>(PanelBoutons, "BtnAccepteSMS");
  BtnAccepteSMS->SetNumGlyphs(1);
  BtnAccepteSMS->SetGlyph(ImageParNom("DestinataireSMS"));
  BtnAccepteSMS->setGeometry(20, 0, 22, fieLigne);
  BtnAccepteSMS->setVisible(sms);
  BtnAccepteSMS->OnClick = [this](QWidget*) { BtnAccepteSMSClick(); };
  PanelNaissance = fieCreer<QWidget>(PanelGauche, "PanelNaissance");
  LabelNe = fieCreer<TBVLabel>(PanelNaissance, "LabelNe");
  LabelDateNaissance = fieCreer<TBVLabel>(PanelNaissance, "LabelDateNaissance");
  LabelMajeur = fieCreer<TBVLabel>(PanelNaissance, "LabelMajeur");
  LabelLieuNaissance = fieCreer<TBVLabel>(PanelNaissance, "LabelLieuNaissance");
  LabelNationalite = fieCreer<TBVLabel>(PanelNaissance, "LabelNationalite");
  PanelAdresse = fieCreer<TBVSkinPanelAdresseVisualisation>(PanelGauche, "PanelAdresse");
  PanelAdresse->SetGraphiqueEnveloppe(ImageParNom("BtnEnvoiCourrier"));
  PanelAdresse->SetHintEnveloppe(fieRes(RS_fieEnvoyerCourrier));
  PanelAdresse->SetAvecEnveloppe(false);  // until the letters' sending is activated
  PanelPortable = fieCreer<QWidget>(GroupBoxIdentite, "PanelPortable");
  PanelTelephone = fieCreer<TBVSkinPanelTelephonesVisualisation>(PanelPortable, "PanelTelephone");
  // The kinds of telephone are a set of bits, one per kind; this one holds the mobile phone alone.
  PanelTelephone->SetGenreTelephones(static_cast<TypeGenresTelephones>(1u << TGTPortable));
  PanelTelephone->SetGestionSMS(sms);
  PanelTelephone->SetGraphiqueSMS(ImageParNom("BtnEnvoiSMS"));
  PanelTelephone->SetMaskEdit("!99 99 99 99 99 99;0;-");
  PanelNumNat = fieCreer<QWidget>(GroupBoxIdentite, "PanelNumNat");
  LabelNumeroNational = fieCreer<TBVLabel>(PanelNumNat, "LabelNumeroNational");
  PanelEmail = fieCreer<TBVSkinPanelEMail>(GroupBoxIdentite, "PanelEmail");
  PanelEmail->SetGraphiqueEMail(ImageParNom("BtnEnvoiEmail"));
  PanelEmail->SetHintBtnEMail(fieRes(RS_fieEnvoyerEmail));

  // Several students: the identity editors.
  GroupBoxIdentiteMultiSel = fieCreer<QWidget>(PanelContenu, "GroupBoxIdentiteMultiSel");
  PanelScolarite = fieCreer<QWidget>(PanelContenu, "PanelScolarite");
  CreerTitreFiche(PanelScolarite, "PanelTitreScolarite", "PuceTitreScolarite", "BtnCrayonScolarite", PanelTitreScolarite,
                  PuceTitreScolarite, BtnCrayonScolarite);
  PuceTitreScolarite->setText(fieRes(RS_fieScolarite));
  BtnCrayonScolarite->OnClick = [this](QWidget*) { SurEditionScolarite(); };
  PanelInfosScolariteMonoSel = fieCreer<QWidget>(PanelScolarite, "PanelInfosScolariteMonoSel");
  LabelInfosScolarite = fieCreer<TBVLabel>(PanelInfosScolariteMonoSel, "LabelInfosScolarite");
  LabelEncoreDesInfos = fieCreer<TBVLabel>(PanelInfosScolariteMonoSel, "LabelEncoreDesInfos");
  LabelProvenance = fieCreer<TBVLabel>(PanelInfosScolariteMonoSel, "LabelProvenance");
  PanelInfosScolariteMultiSel = fieCreer<QWidget>(PanelScolarite, "PanelInfosScolariteMultiSel");

  // Each multiple row: its caption, its editor at the right.
  const auto libelle = [](QWidget* groupe, const TChaineDeRessource& texte, int rang) {
    auto* l = new TBVLabel(groupe);
    l->setText(fieRes(texte));
    l->setGeometry(fieMarge, fieMarge + rang * (fieLigne + 4) + 2, fieLibelleMulti - 4, fieLigne - 2);
    // The rectangle returned is the editor's place. Rank 2 gives y = 5 + 2 * 22 = 49, so x 155, y
    // 49, 220 wide and 19 high.
    return QRect(fieMarge + fieLibelleMulti, fieMarge + rang * (fieLigne + 4), fieChampMulti, fieLigne + 1);
  };
  // The next free rank of each group: index 0 for identity, index 1 for schooling. The heights of
  // the groups are computed from these counters once their rows are placed.
  int rangs[2] = {0, 0};
  for (const TDescListeIdentiteEleve& d : fieListes) {
    const bool scolarite = d.Liste == ListeIdentiteMulti::Provenance || d.Liste == ListeIdentiteMulti::MotifSortie;
    QWidget* groupe = scolarite ? PanelInfosScolariteMultiSel : GroupBoxIdentiteMultiSel;
    const QRect r = libelle(groupe, *d.Libelle, rangs[scolarite ? 1 : 0]++);
    auto* c = fieCreer<TBVbsSkinComboBox>(groupe, d.Combo);
    c->setProperty("Tag", static_cast<int>(d.Liste));
    // The combo gives up 24 pixels at its right: it ends at x 350, and the 20-pixel button below
    // starts at 355, flush with the end of the row at 374.
    c->setGeometry(r.adjusted(0, 0, -24, 0));
    const ListeIdentiteMulti liste = d.Liste;
    // activated comes from the user's choice alone, not from setCurrentIndex, and it comes even
    // when the same row is picked again. The list is captured by value because the loop variable
    // is gone when the signal arrives.
    QObject::connect(c, &QComboBox::activated, c, [this, liste](int item) {
      if (!EnAffichage) ProtegerGestionnaire([this, liste, item] { CBBoxMultiSelChange(liste, item); });
    });
    TBVbsSkinButton* b = BoutonReferenceEleve(groupe, d.Bouton);
    b->setGeometry(r.right() - 19, r.top(), 20, r.height());
    b->OnClick = [this, liste](QWidget*) { BtnMultiReferenceClick(liste); };
    Combos[liste] = c;
    Boutons[liste] = b;
  }
  const QRect rSexe = libelle(GroupBoxIdentiteMultiSel, RS_fieSexe, rangs[0]++);
  CBBoxMultiSexe = fieCreer<TBVbsSkinComboBox>(GroupBoxIdentiteMultiSel, "CBBoxMultiSexe");
  CBBoxMultiSexe->setGeometry(rSexe.adjusted(0, 0, -100, 0));
  // This list is filled once, here; RemplirMulti then just selects a row in it.
  RemplirComboEleve(CBBoxMultiSexe, ListeSexesMulti(), 0);
  QObject::connect(CBBoxMultiSexe, &QComboBox::activated, CBBoxMultiSexe, [this](int item) {
    if (!EnAffichage) ProtegerGestionnaire([this, item] { CBBoxMultiSexeChange(item); });
  });
  CheckBoxMultiSMS = fieCreer<TBVSkinCheckBox>(GroupBoxIdentiteMultiSel, "CheckBoxMultiSMS");
  CheckBoxMultiSMS->SetCaption(fieRes(RS_fieSMS));
  // The rank is taken even when the box is hidden by the SMS setting, so the group's height does
  // not depend on it.
  CheckBoxMultiSMS->setGeometry(fieMarge + fieLibelleMulti, fieMarge + rangs[0]++ * (fieLigne + 4), fieChampMulti, fieLigne);
  CheckBoxMultiSMS->setVisible(sms);
  CheckBoxMultiSMS->OnClick = [this](QWidget*) {
    if (!EnAffichage) CheckBoxMultiSMSMouseUp();
  };
  // Four ranks are used by now: 2 * 5 + 4 * 22 = 98 pixels. Must stay after the last row of the
  // group, or that row would be cut off.
  GroupBoxIdentiteMultiSel->resize(fieLargeur, 2 * fieMarge + rangs[0] * (fieLigne + 4));
  const QRect rDate = libelle(PanelInfosScolariteMultiSel, RS_fieDateSortie, rangs[1]++);
  DateMultiSortieEtab = fieCreer<TBVbsSkinDateEdit>(PanelInfosScolariteMultiSel, "DateMultiSortieEtab");
  DateMultiSortieEtab->setGeometry(rDate.left(), rDate.top(), 90, rDate.height());
  // Starts with no date: the edit stands on today with an empty text.
  AfficherDateEleve(DateMultiSortieEtab, 0, AujourdhuiFichesEleves(Base));
  DateMultiSortieEtab->OnChange = [this](QWidget*) {
    if (!EnAffichage) DateMultiSortieEtabDateChange();
  };
  SurSupprDateEleve(DateMultiSortieEtab, [this] { DateMultiSortieEtabKeyDown(); });
  PanelInfosScolariteMultiSel->resize(fieLargeur, 2 * fieMarge + rangs[1] * (fieLigne + 4));

  // The year areas: the previous year's only with its setting.
  PanelAnneeEnCours = fieCreer<QWidget>(PanelScolarite, "PanelAnneeEnCours");
  PanelAnneePrecedente = fieCreer<QWidget>(PanelScolarite, "PanelAnneePrecedente");
  AnneeEnCours = new TFrameAnnee(PanelAnneeEnCours, Base, 0);
  AnneeEnCours->SurActualisation = [this] { ApresModification(); };
  PanelTitreScolarite->setVisible(services.GestionScolarite());
  PanelAnneePrecedente->setVisible(services.GestionAnneePrecedente());
  // With the setting off AnneePrecedente is never created, which is why its uses test it for null.
  if (services.GestionAnneePrecedente()) {
    AnneePrecedente = new TFrameAnnee(PanelAnneePrecedente, Base, 1);
    AnneePrecedente->SurActualisation = [this] { ApresModification(); };
  }
  GroupBoxIdentiteMultiSel->hide();
  PanelInfosScolariteMultiSel->hide();

  // The double clicks of the card.
  for (QWidget* w : std::initializer_list<QWidget*>{LabelNom, ImageSexe, LabelNe, LabelDateNaissance, LabelMajeur,
                                                     LabelLieuNaissance, LabelNationalite, LabelNumeroNational,
                                                     PanelTelephone, PanelEmail})
    DoubleClics[w] = [this] { SurEditionIdentite(); };
  for (QWidget* w : std::initializer_list<QWidget*>{LabelInfosScolarite, LabelEncoreDesInfos, LabelProvenance})
    DoubleClics[w] = [this] { SurEditionScolarite(); };
  // The map is complete here; a control added to it after this loop would get no filter, so its
  // double click would not be seen.
  for (const auto& [o, f] : DoubleClics) o->installEventFilter(this);
  // The address panel reports its double click through its own callback and is not in the map; the
  // telephone panel has both.
  PanelAdresse->SurEditition = [this](QWidget*) { SurEditionIdentite(); };
  PanelTelephone->SurEdition = [this](QWidget*) { SurEditionIdentite(); };
}

// Handles two things for watched controls: double clicks of the card's labels, and the resizing of
// the lent panel.
bool TFicheAffichageInfosEleveIdent::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    const auto i = DoubleClics.find(o);
    if (i != DoubleClics.end()) {
      if (Modification()) ProtegerGestionnaire(i->second);
      // The double click is consumed even in consultation mode, where nothing is opened, so the
      // label and its parents do not get it.
      return true;
    }
  }
  // Lays out again the face already shown. DisposerFaces never changes the size of this panel
  // itself, so the call cannot start itself again.
  if (o == PanelInfosEleveIdent && e->type() == QEvent::Resize) DisposerFaces(Seul);
  return QWidget::eventFilter(o, e);
}

bool TFicheAffichageInfosEleveIdent::event(QEvent* e) {
  // TEvenementLiberation can carry the same event type; it is told apart by its class and left to
  // QWidget.
  if (e->type() == EvenementMessage1025 && dynamic_cast<TEvenementLiberation*>(e) == nullptr) {
    // Only while hosted: a window given back no longer reads its display.
    if (IdentiteEleveHebergee() && FicheAffichageInfosEleveIdent() == this)
      ProtegerGestionnaire([this] { ActiverEnvois(true); });
    // The message counts as handled even when the form is no longer the hosted one.
    return true;
  }
  return QWidget::event(e);
}

bool TFicheAffichageInfosEleveIdent::Modification() { return !Contexte.ModeConsultation(); }

// ---- Layout ------------------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::DisposerFaces(bool seul) {
  // Kept for the callers that do not know the selection: the resize filter lays out the same face,
  // and ApresModification picks its kind of refresh from it.
  Seul = seul;
  const bool scolarite = ServicesFichesEleves().GestionScolarite();
  GroupBoxIdentite->setVisible(seul);
  GroupBoxIdentiteMultiSel->setVisible(!seul);
  PanelInfosScolariteMonoSel->setVisible(seul && scolarite);
  PanelInfosScolariteMultiSel->setVisible(!seul && scolarite);
  const QRect zone = PanelInfosEleveIdent->contentsRect();
  ScrollBox->setGeometry(zone);
  // The bar's width is set aside whether or not the bar shows, so the content does not change
  // width when it appears.
  const int barre = ScrollBox->verticalScrollBar() != nullptr ? ScrollBox->verticalScrollBar()->sizeHint().width() : 0;
  // A zone of 800 with a bar of 16 gives 784 - 10 = 774. A zone of 500 falls back to the minimum,
  // 620 - 10 = 610, so the two columns never get narrower than that.
  const int interieur = std::max(zone.width() - barre, fieLargeur) - 2 * fieMarge;
  int y = fieMarge;
  PanelTitreIdentite->setGeometry(fieMarge, y, interieur, fieTitre);
  y += fieTitre;
  if (seul) {
    // The card: the name, the birth line 24 pixels further right, the address at the left; the
    // mobile phone, the national number (24 pixels further right) and the e-mail at the right.
    const int gauche = interieur / 2;
    // The height of 1 is provisional; the real one is set below, once the address has told how
    // much room it needs.
    PanelGauche->setGeometry(0, 0, gauche, 1);
    PanelNom->setGeometry(fieMarge, fieMarge, gauche - fieMarge, fieLigne);
    // isVisibleTo asks whether the button would show if its parent did, so the answer holds even
    // while the whole panel is hidden. The strip is 42 pixels wide with the SMS button and 16 with
    // the sex picture alone.
    const int boutons = (BtnAccepteSMS->isVisibleTo(PanelBoutons) ? BtnAccepteSMS->geometry().right() : ImageSexe->geometry().right()) + 1;
    PanelBoutons->resize(boutons, fieLigne);
    const QFontMetrics m(LabelNom->font());
    // With an inner width of 774 the left column is 387 and the name row 382, which leaves 382 -
    // 42 - 4 = 336 pixels for the name.
    const int place = PanelNom->width() - boutons - 4;
    // Cut from NomComplet and not from the label's text, so that a wider panel brings back the
    // letters an earlier layout removed.
    const QString nom = TronquerTexteFiche(NomComplet, m, place);
    LabelNom->setText(nom);
    const int largeurNom = std::min(place, m.horizontalAdvance(nom) + 2);
    LabelNom->setGeometry(0, 0, largeurNom, fieLigne);
    // The buttons follow the end of the name as it is shown, not the edge of the column.
    PanelBoutons->move(largeurNom + 4, 0);
    int yg = fieMarge + fieLigne;
    // The whole birth line depends on its first label: when that is empty the line is hidden, with
    // the place and the nationality, and the address moves up by 18 pixels.
    if (!LabelNe->text().isEmpty()) {
      PanelNaissance->setGeometry(PanelNom->x() + 24, yg, gauche - PanelNom->x() - 24, fieLigne);
      int x = 0;
      for (TBVLabel* l : {LabelNe, LabelDateNaissance, LabelMajeur, LabelLieuNaissance, LabelNationalite}) {
        // An empty label gets no width, so the next one follows without a hole.
        const int w = l->text().isEmpty() ? 0 : QFontMetrics(l->font()).horizontalAdvance(l->text()) + 4;
        l->setGeometry(x, 0, w, fieLigne);
        x += w;
      }
      PanelNaissance->show();
      yg += fieLigne;
    } else {
      PanelNaissance->hide();
    }
    // An address with nothing to show still keeps one line of height.
    PanelAdresse->setGeometry(fieMarge, yg, gauche - fieMarge, std::max(PanelAdresse->HauteurNecessaire(), fieLigne));
    PanelGauche->resize(gauche, PanelAdresse->geometry().bottom() + 1);
    PanelPortable->setGeometry(gauche + fieMarge, fieMarge, interieur - gauche - 2 * fieMarge, fieLigne + 4);
    PanelTelephone->setGeometry(0, 0, PanelPortable->width(), PanelPortable->height());
    int yd = PanelPortable->geometry().bottom() + 1;
    PanelNumNat->setGeometry(PanelPortable->x() + 24, yd, PanelPortable->width() - 24, fieLigne);
    LabelNumeroNational->setGeometry(0, 0, PanelNumNat->width(), fieLigne);
    yd += fieLigne;
    PanelEmail->setGeometry(PanelPortable->x(), yd, PanelPortable->width(), fieLigne + 2);
    // The right column ends at 27 + 18 + 20 = 65 with an e-mail and at 45 without. The panel is
    // placed in both cases but counted only when it shows.
    if (PanelEmail->isVisibleTo(GroupBoxIdentite)) yd += fieLigne + 2;
    // The taller of the two columns sets the height of the card.
    GroupBoxIdentite->setGeometry(fieMarge, y, interieur, std::max(PanelGauche->height(), yd) + fieMarge);
    y += GroupBoxIdentite->height();
  } else {
    // The width follows the panel, while the height stays the one computed in FormCreate from the
    // number of rows.
    GroupBoxIdentiteMultiSel->setGeometry(fieMarge, y, interieur, GroupBoxIdentiteMultiSel->height());
    y += GroupBoxIdentiteMultiSel->height();
  }
  // The schooling part takes the identity title's left position and width.
  int ys = 0;
  // From here the positions are relative to PanelScolarite, which is itself placed at the end,
  // once its height ys is known.
  if (PanelTitreScolarite->isVisibleTo(PanelScolarite)) {
    PanelTitreScolarite->setGeometry(0, ys, interieur, fieTitre);
    ys += fieTitre;
  }
  if (PanelInfosScolariteMonoSel->isVisibleTo(PanelScolarite)) {
    int yl = 0;
    const QFontMetrics m(LabelInfosScolarite->font());
    if (LabelInfosScolarite->isVisibleTo(PanelInfosScolariteMonoSel)) {
      LabelInfosScolarite->setGeometry(fieMarge, yl, m.horizontalAdvance(LabelInfosScolarite->text()) + 4, fieLigne);
      // The leaving reason shares the line of the leaving date: right() + 1 is the first free
      // pixel, and 2 more make the gap.
      LabelEncoreDesInfos->setGeometry(LabelInfosScolarite->geometry().right() + 1 + 2, yl,
                                       m.horizontalAdvance(LabelEncoreDesInfos->text()) + 4, fieLigne);
      yl += fieLigne;
    }
    if (LabelProvenance->isVisibleTo(PanelInfosScolariteMonoSel)) {
      LabelProvenance->setGeometry(fieMarge, yl, interieur - 2 * fieMarge, fieLigne);
      yl += fieLigne;
    }
    // With no line to show yl is 0 and the panel takes no room.
    PanelInfosScolariteMonoSel->setGeometry(0, ys, interieur, yl);
    ys += yl;
  }
  if (PanelInfosScolariteMultiSel->isVisibleTo(PanelScolarite)) {
    PanelInfosScolariteMultiSel->setGeometry(0, ys, interieur, PanelInfosScolariteMultiSel->height());
    ys += PanelInfosScolariteMultiSel->height();
  }
  // Each year area takes its panel's height, left of the schooling title plus 7.
  for (auto [zone, panneau] : {std::pair{PanelAnneeEnCours, AnneeEnCours}, std::pair{PanelAnneePrecedente, AnneePrecedente}}) {
    // Skips the previous year when its area was not created or its zone is hidden.
    if (panneau == nullptr || !zone->isVisibleTo(PanelScolarite)) continue;
    ys += fieMarge;
    // The zone copies the size of the year area, which therefore has to be filled before the
    // layout runs.
    zone->setGeometry(fieEcartAnnee, ys, panneau->width(), panneau->height());
    panneau->move(0, 0);
    ys += panneau->height();
  }
  PanelScolarite->setGeometry(PanelTitreIdentite->x(), y + fieMarge, interieur, ys);
  y = PanelScolarite->geometry().bottom() + 1 + fieMarge;
  // This size is what the scroll box compares with its view, so it has to include all that was
  // placed above.
  PanelContenu->resize(interieur + 2 * fieMarge, y);
  // Comes last because it reads the width given to PanelTitreIdentite above.
  ActualiserTitres(seul);
}

void TFicheAffichageInfosEleveIdent::ActualiserTitres(bool seul) {
  const int largeur = PanelTitreIdentite->width();
  // The pencils open dialogs on one student, so they are hidden for several as well as in
  // consultation mode.
  const bool modification = seul && Modification();
  PuceTitreIdentite->setText(
      fieTexte(TitreIdentiteEleve(seul ? 1 : Contexte.ElevesSelectionnes().size())));
  BtnCrayonIdentite->setVisible(modification);
  BtnCrayonScolarite->setVisible(modification && ServicesFichesEleves().GestionScolarite());
  for (auto [puce, crayon] : {std::pair{PuceTitreIdentite, BtnCrayonIdentite}, std::pair{PuceTitreScolarite, BtnCrayonScolarite}}) {
    // For a width of 774 the pencil stands at 774 - 7 - 18 = 749.
    crayon->setGeometry(largeur - 7 - fieCrayon, 1, fieCrayon, fieCrayon);
    // The title stops 2 pixels before the pencil, at 747, or takes the full 774 without it. The
    // pencils' visibility must be set before this test.
    puce->setGeometry(0, 1, crayon->isVisibleTo(crayon->parentWidget()) ? crayon->x() - 2 : largeur, fieTitre - 2);
  }
}

// ---- One student -------------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::ActualiserBoutonAccepteSMS(bool portable, bool accepte) {
  // The button's state comes from three facts: the card can be edited, a mobile number exists, and
  // messages are accepted. The hints go in a fixed order: impossible, authorised, forbidden.
  AppliquerBoutonSMSFiche(BtnAccepteSMS, EtatBoutonSMSFiche(GroupBoxIdentite->isEnabled() && Modification(), portable, accepte),
                          {fieRes(RS_fieSMSImpossible), fieRes(RS_fieSMSAutorise), fieRes(RS_fieSMSInterdit)});
}

// Empties the whole card, reads one view of the student from the base and spreads it over the
// controls. Since the card is emptied first, an empty selection or a student not found leaves
// blanks and not the previous student's data.
void TFicheAffichageInfosEleveIdent::AfficherEleve() {
  const std::vector<std::uint32_t> selection = Contexte.ElevesSelectionnes();
  for (TBVLabel* l : {LabelNom, LabelNe, LabelDateNaissance, LabelMajeur, LabelLieuNaissance, LabelNationalite,
                      LabelNumeroNational, LabelInfosScolarite, LabelEncoreDesInfos, LabelProvenance})
    l->setText({});
  NomComplet.clear();
  PanelAdresse->Vider();
  PanelTelephone->SetPortable({});
  PanelEmail->SetMail({});
  AnneeEnCours->Vider();
  if (AnneePrecedente != nullptr) AnneePrecedente->Vider();
  // 0 means no student: the editing methods test it and do nothing.
  Eleve = 0;
  TVueIdentiteEleve v;
  if (!selection.empty()) {
    Eleve = selection.front();
    v = LireVueIdentiteEleve(Base, Eleve);
  }
  // The name label itself is written by DisposerFaces, which knows the room left for it.
  NomComplet = fieTexte(v.Nom);
  // The member is typed as a plain widget; the cast is right because FormCreate creates it as
  // TImageSexeEleve.
  static_cast<TImageSexeEleve*>(ImageSexe)->SetImage(v.Existe ? ImageParNom(v.Feminin ? "SexeVenus" : "SexeMars") : QImage());
  LabelNumeroNational->setText(fieTexte(v.NumeroNational));
  LabelNe->setText(fieTexte(v.Ne));
  LabelDateNaissance->setText(fieTexte(v.DateNaissance));
  LabelMajeur->setText(fieTexte(v.Majeur));
  LabelLieuNaissance->setText(fieTexte(v.LieuNaissance));
  LabelNationalite->setText(fieTexte(v.Nationalite));
  // The address lines, the postcode, the town and the country are set between this call and the
  // matching one below; a new address value belongs between the two.
  PanelAdresse->SetRafraichissementExplicite(true);
  // The panel numbers its lines from 1, the view's array from 0.
  for (std::uint32_t i = 0; i < 4; ++i) PanelAdresse->SetIemeAdresse(i + 1, v.Adresses[i]);
  PanelAdresse->SetCodePostal(v.CodePostal);
  PanelAdresse->SetVille(v.Ville);
  PanelAdresse->SetPays(v.Pays);
  PanelAdresse->SetRafraichissementExplicite(false);
  PanelTelephone->SetPortable(fieTexte(v.Portable));
  PanelTelephone->SetAccepteSMS(v.AccepteSMS);
  PanelEmail->SetMail(fieTexte(v.Email));
  // DisposerFaces reads this visibility to decide whether the e-mail adds to the card's height.
  PanelEmail->setVisible(!v.Email.empty());

  const bool modification = Modification();
  PanelInfosEleveIdent->show();
  const QCursor curseur = modification ? CurseurNomme(1) : QCursor();
  for (const auto& [o, f] : DoubleClics)
    if (auto* w = dynamic_cast<QWidget*>(o)) w->setCursor(curseur);
  for (QWidget* w : {PanelGauche, PanelNumNat, PanelPortable}) w->setEnabled(modification);
  // The e-mail panel is not in the loop that enables or disables the others, so in consultation
  // mode its editing is removed by taking its callback away.
  PanelEmail->SurEditition = modification ? std::function<void(QWidget*)>([this](QWidget*) { SurEditionIdentite(); })
                                          : std::function<void(QWidget*)>();
  ActualiserBoutonAccepteSMS(!v.Portable.empty(), v.AccepteSMS);
  ActiverEnvois(false);

  // The schooling lines.
  LabelInfosScolarite->setVisible(v.SortieVisible);
  LabelInfosScolarite->setText(fieTexte(v.Sortie));
  LabelEncoreDesInfos->setVisible(!v.Motif.empty());
  LabelEncoreDesInfos->setText(fieTexte(v.Motif));
  LabelProvenance->setVisible(!v.Provenance.empty());
  LabelProvenance->setText(fieTexte(v.Provenance));
  // Without a student the year areas stay as Vider left them.
  if (Eleve != 0) {
    AnneeEnCours->Afficher(Eleve);
    if (AnneePrecedente != nullptr) AnneePrecedente->Afficher(Eleve);
  }
  // Comes last: the layout depends on the texts, the visibilities and the heights of the year
  // areas set above.
  DisposerFaces(true);
}

// Gathers what the context and the settings allow, lets DeciderEnvoisFiche decide and applies the
// result to the telephone and address panels. A send button then clicks the main window's button
// of the given name through the context. relance is false when a student is displayed and true
// when the call comes from the message handled in event.
void TFicheAffichageInfosEleveIdent::ActiverEnvois(bool relance) {
  TConditionsEnvoisFiche c;
  c.VieScolaire = Contexte.ModeVieScolaire();
  c.GestionSMS = ServicesFichesEleves().GestionSMS();
  c.GestionCourrier = Contexte.GestionCourrier();
  c.ActionSMS = Contexte.ActionSMSDisponible();
  c.ActionCourrier = Contexte.ActionCourrierDisponible();
  (void)AppliquerEnvoisFiche(this, DeciderEnvoisFiche(c, relance), PanelTelephone, PanelAdresse, fieRes(RS_fieEnvoyerSMS),
                             fieRes(RS_fieEnvoyerCourrier),
                             [this](const std::string& nom) { Contexte.CliquerBoutonPrincipal(nom); });
}

// The common end of a successful change. For several students only the list is refreshed and the
// editors stay as the user left them; for one student the card is also read again from the base.
void TFicheAffichageInfosEleveIdent::ApresModification() {
  if (!Seul) {
    Contexte.ActualiserListe(false);
    return;
  }
  // Before the panel, because ActualiserIdentiteEleve asks the context for the selection again.
  Contexte.ActualiserListe(true);
  ActualiserIdentiteEleve();
}

void TFicheAffichageInfosEleveIdent::SurEditionIdentite() {
  if (!Modification() || Eleve == 0) return;
  TypeEleve e;
  // The record is read anew, so the dialog starts from the base's values and not from the texts on
  // the card; a student who no longer exists ends the action here.
  if (!TEleve::LireArticle(Base, Eleve, e)) return;
  TypeIdentiteEleve valeurs = IdentiteDeEleve(e);
  bool modifie = false;
  // The dialog stores the values itself and shows its own refusal.
  if (EditerIdentiteEleve(Base, Eleve, valeurs, ControleNumeroNationalBase(Base), modifie) && modifie) ApresModification();
}

void TFicheAffichageInfosEleveIdent::SurEditionScolarite() {
  if (!Modification() || Eleve == 0 || !ServicesFichesEleves().GestionScolarite()) return;
  TypeEleve copie;
  bool modifie = false;
  // The copy given back is not used here: ApresModification reads the student again, so just the
  // flag matters.
  if (EditerScolariteEleve(Base, Eleve, copie, modifie) && modifie) ApresModification();
}

void TFicheAffichageInfosEleveIdent::BtnAccepteSMSClick() {
  if (!Modification() || Eleve == 0) return;
  bool accepte = false;
  // The new state comes back in accepte. On failure both displays keep the old one.
  if (!BasculerAccepteSMSEleve(Base, Eleve, accepte)) return;
  // Only the button and the telephone panel show this state, so they are updated directly, without
  // refreshing the list or reading the card again.
  ActualiserBoutonAccepteSMS(!PanelTelephone->Portable().isEmpty(), accepte);
  PanelTelephone->SetAccepteSMS(accepte);
}

// ---- Several students --------------------------------------------------------------------------

void TFicheAffichageInfosEleveIdent::RemplirMulti() {
  const bool garde = std::exchange(EnAffichage, true);
  // First, because the lists, the selected rows, the date and the states read below are the
  // model's view of this selection.
  Multi->AnalyserSelection(Contexte.ElevesSelectionnes());
  for (const ListeIdentiteMulti l : ListesIdentiteMulti) RemplirComboEleve(ComboMulti(l), Multi->Liste(l), Multi->Item(l));
  // Remembers the date the edit stands for; DateMultiSortieEtabKeyDown uses it to know whether
  // Delete has anything to send.
  DateSortieAffichee = DateAfficheeEleve(Multi->DateSortie, AujourdhuiFichesEleves(Base));
  AfficherDateEleve(DateMultiSortieEtab, Multi->DateSortie, AujourdhuiFichesEleves(Base));
  const TEtatCaseMultiSelection etat = Multi->EtatCaseSMS();
  // The user can reach the grey state only when the model allows it for this selection.
  CheckBoxMultiSMS->AllowGrayed = etat.GrisAutorise;
  CheckBoxMultiSMS->SetEtat(etat.Etat == CaseGrisee ? cbGrayed : etat.Etat == CaseCochee ? cbChecked : cbUnchecked);
  SelectionnerComboEleve(CBBoxMultiSexe, Multi->IndexSexe());
  EnAffichage = garde;
}

void TFicheAffichageInfosEleveIdent::AfficherSelection() {
  const bool modification = Modification();
  // In consultation mode the shared editors stay visible with their values but cannot be used.
  GroupBoxIdentiteMultiSel->setEnabled(modification);
  PanelInfosScolariteMultiSel->setEnabled(modification);
  RemplirMulti();
  const std::vector<std::uint32_t> selection = Contexte.ElevesSelectionnes();
  AnneeEnCours->AfficherSelection(selection);
  if (AnneePrecedente != nullptr) AnneePrecedente->AfficherSelection(selection);
  PanelInfosEleveIdent->show();
  // After the year areas, whose heights it reads.
  DisposerFaces(false);
}

// item is a row of the combo, which the model turns into a value for the selected students. A
// false result means there is nothing to refresh. BtnMultiReferenceClick calls this directly too.
void TFicheAffichageInfosEleveIdent::CBBoxMultiSelChange(ListeIdentiteMulti liste, int item) {
  if (!Modification()) return;
  if (Multi->ChoisirItem(liste, item)) ApresModification();
}

void TFicheAffichageInfosEleveIdent::CBBoxMultiSexeChange(int item) {
  if (!Modification()) return;
  if (Multi->AppliquerSexe(item)) ApresModification();
}

void TFicheAffichageInfosEleveIdent::CheckBoxMultiSMSMouseUp() {
  if (!Modification()) return;
  const TCheckBoxState s = CheckBoxMultiSMS->State();
  // The box has already moved to its new state when this runs, so the state read is the one to
  // apply. It is translated into the model's own constants.
  const std::uint8_t etat = s == cbGrayed ? CaseGrisee : s == cbChecked ? CaseCochee : CaseNonCochee;
  if (Multi->AppliquerAccepteSMS(etat)) ApresModification();
}

// Opens the reference editor of one list, refills the lists, then applies the chosen record as if
// its row had been picked in the combo.
void TFicheAffichageInfosEleveIdent::BtnMultiReferenceClick(ListeIdentiteMulti liste) {
  if (!Modification()) return;
  // Each case sets both the table, whose position is kept while the editor is open, and the title.
  // Birth place and nationality give a key, the other two a text already translated.
  TNetGenre* table = nullptr;
  std::string cle;
  switch (liste) {
    case ListeIdentiteMulti::LieuNaissance: table = TVille::Table(Base); cle = "FicLstEditionVille"; break;
    case ListeIdentiteMulti::Nationalite: table = TPays::Table(Base); cle = "FicLstEditionNationalites"; break;
    case ListeIdentiteMulti::Provenance:
      table = TListeLibellee::Table(GenreProvenance, Base);
      cle = TexteRessource(RS_fieTitreProvenance);
      break;
    case ListeIdentiteMulti::MotifSortie:
      table = TListeLibellee::Table(GenreMotifSortie, Base);
      cle = TexteRessource(RS_fieTitreMotif);
      break;
  }
  std::uint32_t numero = 0;
  const bool choisi = EditerReferenceEleve(table, cle, numero);
  // The lists show what the editor added or changed in every case.
  RemplirMulti();
  if (!choisi) return;
  // The editor returns a record number, while the combo works with rows. The search comes after
  // RemplirMulti, so that a record just added is found in the new lists.
  const int item = Multi->ItemDeReference(liste, numero);
  // Row 0 and a negative result are not applied.
  if (item <= 0) return;
  // Selecting from code emits nothing, so the change has to be applied by the call that follows.
  SelectionnerComboEleve(ComboMulti(liste), item);
  CBBoxMultiSelChange(liste, item);
}

void TFicheAffichageInfosEleveIdent::DateMultiSortieEtabDateChange() {
  if (!Modification()) return;
  const double date = DateMultiSortieEtab->Date();
  // Noted even when the model has nothing to change, so that it keeps matching what the edit
  // holds.
  DateSortieAffichee = date;
  if (Multi->AppliquerDateSortie(date)) ApresModification();
}

// Clears the leaving date of the selection. With a date in the edit, a first Delete sends 0 to the
// model; a second one finds 0 remembered and sends nothing, but still empties the text.
void TFicheAffichageInfosEleveIdent::DateMultiSortieEtabKeyDown() {
  if (!Modification()) return;
  // The date 0 goes to the selection unless the edit already held it; the text is emptied.
  const bool envoyer = DateSortieAffichee != 0;
  DateSortieAffichee = 0;
  if (envoyer && Multi->AppliquerDateSortie(0)) ApresModification();
  // The edit is emptied after the refresh, with the flag raised so that OnChange does not send
  // today's date to the selection.
  const bool garde = std::exchange(EnAffichage, true);
  AfficherDateEleve(DateMultiSortieEtab, 0, AujourdhuiFichesEleves(Base));
  EnAffichage = garde;
}

// ---- Hosting -----------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent* FicheAffichageInfosEleveIdent() {
  // Null when no form is lent, so callers have to test it. The cast holds because
  // HebergerIdentiteEleve lends this state no other class of form.
  return static_cast<TFicheAffichageInfosEleveIdent*>(fieEtat().Fiche.data());
}
bool IdentiteEleveHebergee() { return fieEtat().Hebergee; }

void HebergerIdentiteEleve(QWidget* hote, IContexteIdentiteEleve& contexte) {
  TEtatIdentiteEleve& etat = fieEtat();
  // When the state refuses to start, nothing is created and the current situation stays as it is.
  if (!etat.Commencer(hote, contexte)) return;
  auto* fiche = new TFicheAffichageInfosEleveIdent(contexte);
  TZoKPanel* panneau = fiche->PanelInfosEleveIdent;
  // Must come before the placing and the refresh, which both read the form from the state and do
  // nothing without it.
  etat.Preter(fiche, panneau);
  SetAlign(panneau, alClient);
  PlacerIdentiteEleve();
  ActualiserIdentiteEleveEtListe();
  // FormCreate hid the panel, and ActualiserIdentiteEleve puts back the visibility it finds, so
  // this call makes sure that the panel appears.
  panneau->show();
}

void LibererIdentiteEleve() {
  TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
  // The panel goes back with the form when there is one; otherwise null is passed and the state is
  // still given back.
  fieEtat().Rendre(f != nullptr ? f->PanelInfosEleveIdent : nullptr, true);
}

void PlacerIdentiteEleve() {
  TEtatIdentiteEleve& etat = fieEtat();
  // Does nothing when the form is not hosted, or when the form or its host no longer exists.
  if (!etat.Hebergee || !etat.Fiche || !etat.Hote) return;
  FicheAffichageInfosEleveIdent()->PanelInfosEleveIdent->setGeometry(etat.Hote->contentsRect());
}

void ActualiserIdentiteEleve() {
  TEtatIdentiteEleve& etat = fieEtat();
  if (!etat.Hebergee || !etat.Fiche || etat.Contexte == nullptr) return;
  TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
  TZoKPanel* panneau = f->PanelInfosEleveIdent;
  // The panel's own visibility is noted, whatever that of the windows above it, then the panel is
  // hidden while its controls are filled and moved.
  const bool visible = panneau->isVisibleTo(panneau->parentWidget());
  panneau->hide();
  const std::size_t n = etat.Contexte->ElevesSelectionnes().size();
  // An empty selection matches neither case, so the content stays what it was.
  if (n == 1)
    f->AfficherEleve();
  else if (n > 1)
    f->AfficherSelection();
  // Needed because both display methods show the panel; a panel that was hidden before the refresh
  // is hidden again.
  panneau->setVisible(visible);
}

void ActualiserIdentiteEleveEtListe() {
  TEtatIdentiteEleve& etat = fieEtat();
  if (!etat.Hebergee || etat.Contexte == nullptr) return;
  // The list goes first, since refreshing it may change the selection that the panel then reads.
  etat.Contexte->ActualiserListe(false);
  ActualiserIdentiteEleve();
}

}  // namespace brevanor
