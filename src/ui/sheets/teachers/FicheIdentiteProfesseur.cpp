/*
 * Builds, fills and lays out the identity sheet of the selected teachers, whose one window lends
 * its main panel to a host panel. The hosting functions at the end share one static state; the
 * refresh counts the selection and takes the one-teacher or the several-teachers display, and both
 * end in the layout, which measures the texts and visibilities just set. Edits start from pencils,
 * double clicks, lists and framed fields, read the selection again from the context, send their
 * orders, and in most cases display the sheet again. ModeAffichage records which of the two
 * displays is built, and Remplissage silences the lists while code fills them.
 */
#include "ui/sheets/teachers/FicheIdentiteProfesseur.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <tuple>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Pays.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "netbase/Transactions.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/EMail.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/FichesIdentite.h"
#include "ui/sheets/PretPanneau.h"
#include "ui/sheets/teachers/CadreAnneeEnCours.h"
#include "ui/sheets/teachers/CadreCarriereProfesseur.h"
#include "ui/sheets/teachers/CadreIdentiteProfesseur.h"
#include "ui/sheets/teachers/SelecteurDate.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_fidIdentite{"FicAffInfosProfesseurIdent_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_fidIdentiteVS{"FicAffInfosProfesseurIdent_RS_IdentiteVS", "Identité du VS"};
constexpr TChaineDeRessource RS_fidAnnee{"FicAffInfosProfesseurIdent_RS_AnneeEnCours", "Année en cours"};
constexpr TChaineDeRessource RS_fidSelectionnes{"FicAffInfosProfesseurIdent_RS_Selectionnes", "professeurs sélectionnés"};
constexpr TChaineDeRessource RS_fidClasses{"FicAffInfosProfesseurIdent_RS_Classes", "Classes dont il est principal :"};
constexpr TChaineDeRessource RS_fidIdentifiant{"FicAffInfosProfesseurIdent_RS_Identifiant", "Identifiant"};
constexpr TChaineDeRessource RS_fidMotDePasse{"FicAffInfosProfesseurIdent_RS_MotDePasse", "Mot de passe"};
constexpr TChaineDeRessource RS_fidSMS{"FicAffInfosProfesseurIdent_RS_AcceptentSMS", "Acceptent les SMS"};
// The %0:d mark is replaced by hand in CaseSMSRelachee, so a translation has to keep it for the
// count to appear.
constexpr TChaineDeRessource RS_fidSansPortable{"FicAffInfosProfesseurIdent_RS_SansPortable",
                                                "%0:d professeur(s) n'ont pas de portable"};
constexpr TChaineDeRessource RS_fidSMSImpossible{"FicAffInfosProfesseurIdent_RS_SMSImpossible",
                                                 "Envoi de SMS impossible, aucun numéro de téléphone portable saisi"};
constexpr TChaineDeRessource RS_fidSMSAutorise{"FicAffInfosProfesseurIdent_RS_SMSAutorise", "Envoi de SMS autorisé"};
constexpr TChaineDeRessource RS_fidSMSInterdit{"FicAffInfosProfesseurIdent_RS_SMSInterdit", "Envoi de SMS interdit"};
constexpr TChaineDeRessource RS_fidEnvoyerSMS{"FicAffInfosProfesseurIdent_RS_EnvoyerSMS", "Envoyer un SMS"};
constexpr TChaineDeRessource RS_fidEnvoyerCourrier{"FicAffInfosProfesseurIdent_RS_EnvoyerCourrier", "Envoyer un courrier"};
// The index of a text is also its row in the career panel of the multi-selection: FormCreate uses
// entry 0 for row 0 and so on to entry 8. A text inserted here shifts the rows, and the panel
// height in Disposer counts nine of them.
constexpr TChaineDeRessource RS_fidMultiLibelles[] = {
    {"FicAffInfosProfesseurIdent_RS_MultiDiplome", "Diplôme le plus élevé"},
    {"FicAffInfosProfesseurIdent_RS_MultiGrade", "Grade"},
    {"FicAffInfosProfesseurIdent_RS_MultiDateGrade", "Date entrée grade"},
    {"FicAffInfosProfesseurIdent_RS_MultiEchelon", "Échelon"},
    {"FicAffInfosProfesseurIdent_RS_MultiDateEchelon", "Date entrée échelon"},
    {"FicAffInfosProfesseurIdent_RS_MultiDiscipline", "Discipline recrutement"},
    {"FicAffInfosProfesseurIdent_RS_MultiModService", "Modalité de service"},
    {"FicAffInfosProfesseurIdent_RS_MultiAffectation", "Modalité d'affectation"},
    {"FicAffInfosProfesseurIdent_RS_MultiDateAffectation", "Date d'affectation"},
};
constexpr TChaineDeRessource RS_fidPays{"FicAffInfosProfesseurIdent_RS_Pays", "Pays"};

// Pixel sizes shared by the creation and the layout. fidLargeur is the least width laid out, and
// the multi-selection rows follow each other every fidLigne + 4 = 22 pixels.
constexpr int fidMarge = 5, fidLigne = 18, fidTitre = 20, fidPencil = 18, fidLargeur = 560, fidLibelleMulti = 150;

// The model's texts are taken as UTF-8, which is how fromStdString reads them.
QString fidTexte(const std::string& t) { return QString::fromStdString(t); }
QString fidRes(const TChaineDeRessource& r) { return fidTexte(TexteRessource(r)); }

// The Qt parent owns the label. Only the class labels are deleted by hand, because they are made
// again at each display of a teacher.
TBVLabel* fidLabel(QWidget* parent, const char* nom) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  return l;
}
QWidget* fidPanneau(QWidget* parent, const char* nom) {
  auto* w = new QWidget(parent);
  w->setObjectName(nom);
  return w;
}

// The program's window state.
using TEtatFicheIdent = TPretPanneau<IContexteIdentiteProfesseur>;
// One state for the whole program, made at the first call. The free functions below find the
// window, its host and its context only through it.
TEtatFicheIdent& fidEtat() {
  static TEtatFicheIdent etat;
  return etat;
}

// Indexed by the date number that the three date fields pass to PanelMultiDateMouseUp: 0 grade, 1
// step, 2 assignment. The order has to match the array of fields in that method.
const int fidDates[] = {ColonneCarriereDateGrade, ColonneCarriereDateEchelon, ColonneCarriereDateAffectation};

// The career edits over the selection asked by the multi-selection panel.
struct TServicesCarriereFiche : IServicesEditionsCarriere {
  // Only a reference to the context is kept. The handlers make this object on the stack for the
  // length of one edit, so nothing may keep a pointer to it afterwards.
  explicit TServicesCarriereFiche(IContexteIdentiteProfesseur& c) : Contexte(c) {}
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Contexte.ProfesseursSelectionnes(); }
  // When the caller asks for no display the answer is yes at once, and the user is not questioned.
  bool Question(const std::string& texte, bool afficher) override { return !afficher || Contexte.Question(texte); }
  void Information(const std::string& texte) override { Contexte.Information(texte); }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    return ExecuterChoixListe(choix, TRect{}, SkinCadres());
  }
  int SaisirDate(double& date, const std::string& titre, std::uint8_t position) override {
    return Contexte.SaisirDate(date, titre, position);
  }
  bool ConsultationSeule() override { return Contexte.ModeConsultation(); }
  IContexteIdentiteProfesseur& Contexte;
};

}  // namespace

// Only mrYes counts as agreement; any other way of leaving the message is a refusal.
bool IContexteIdentiteProfesseur::Question(const std::string& texte) {
  return AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo) == mrYes;
}
void IContexteIdentiteProfesseur::Information(const std::string& texte) {
  (void)AfficherMessage(true, texte, {}, 0, MDBOk);
}
int IContexteIdentiteProfesseur::SaisirDate(double& date, const std::string& titre, std::uint8_t position) {
  return SaisirDateSurPicker(date, titre, position);
}
// Returns 0 when nothing was chosen, which the caller tells apart from the empty discipline: rank
// 0 gives the number of that empty entry, and a higher rank gives the number of the discipline at
// that rank.
std::uint32_t IContexteIdentiteProfesseur::ChoisirDiscipline(const QRect& ancre) {
  TContexteModificationsListes k;
  k.Base = Base();
  TChoixListe choix = ChoixListeDisciplines(k);
  choix.Annuler = TraduireOuCle("FicRessoBoutonFermer");
  // A negative rank means that no line was chosen, so it has to be tested before the rank is
  // turned into a number.
  const std::int32_t rang = RangDeLigneChoisie(ExecuterChoixListe(choix, DepuisQRect(ancre), SkinCadres()));
  if (rang < 0) return 0;
  return rang == 0 ? TDiscipline::NumeroVide(k.Base) : DisciplineDeRang(k.Base, rang);
}

// ---- Creation ----------------------------------------------------------------------------------

TFicheAffichageInfosProfesseurIdent::TFicheAffichageInfosProfesseurIdent(IContexteIdentiteProfesseur& contexte,
                                                                         QWidget* parent)
    : QWidget(parent), Contexte(contexte) {
  // The whole tree of controls exists once the constructor ends, so the display methods use the
  // member pointers without testing them. The context is held by reference and has to outlive the
  // window.
  FormCreate();
}

TFicheAffichageInfosProfesseurIdent::~TFicheAffichageInfosProfesseurIdent() = default;

// Creates both sets of groups, for one and for several teachers, and shows neither by itself. The
// order matters towards the end: the double-click map is filled from controls already made, and
// the event filters are installed from that map.
void TFicheAffichageInfosProfesseurIdent::FormCreate() {
  setObjectName("FicheAffichageInfosProfesseurIdent");
  const bool sms = ServicesFichesProfesseurs().GestionSMS();
  PanelInfosProfesseurIdent = new TZoKPanel(this);
  PanelInfosProfesseurIdent->setObjectName("PanelInfosProfesseurIdent");
  // The panel stays hidden until HebergerFicheIdentProfesseur has placed and filled it.
  PanelInfosProfesseurIdent->hide();
  PanelProfesseurIdent = fidPanneau(PanelInfosProfesseurIdent, "PanelProfesseurIdent");
  PanelProfesseurInfosVS = fidPanneau(PanelInfosProfesseurIdent, "PanelProfesseurInfosVS");

  // A short name for the shared title builder, which sets the three member pointers given last:
  // the title panel, its bullet and its pencil. The pencils' OnClick can therefore be assigned
  // only after these calls.
  const auto titre = &CreerTitreFiche;
  titre(PanelProfesseurIdent, "PanelTitreIdentite", "PuceTitreIdentite", "BtnCrayonIdentite", PanelTitreIdentite,
        PuceTitreIdentite, BtnCrayonIdentite);
  titre(PanelProfesseurIdent, "PanelTitrePP", "PuceTitreInfosPP", "BtnCrayonPP", PanelTitrePP, PuceTitreInfosPP,
        BtnCrayonPP);
  titre(PanelProfesseurInfosVS, "PanelTitreInfosVS", "PuceTitreInfosVS", "BtnCrayonInfosVS", PanelTitreInfosVS,
        PuceTitreInfosVS, BtnCrayonInfosVS);
  BtnCrayonIdentite->OnClick = [this](QWidget*) { SurEditionIdentite(); };
  BtnCrayonPP->OnClick = [this](QWidget*) { SurEditionClassesPP(); };
  BtnCrayonInfosVS->OnClick = [this](QWidget*) { SurEditionInfosVS(); };

  // One teacher: identity.
  GroupBoxIdentite = fidPanneau(PanelProfesseurIdent, "GroupBoxIdentite");
  PanelNom = fidPanneau(GroupBoxIdentite, "PanelNom");
  LabelNom = fidLabel(PanelNom, "LabelNom");
  QFont gras = LabelNom->font();
  gras.setBold(true);
  LabelNom->setFont(gras);
  PanelBoutons = fidPanneau(PanelNom, "PanelBoutons");
  BtnAccepteSMS = new TBVbsSkinButton(PanelBoutons);
  BtnAccepteSMS->setObjectName("BtnAccepteSMS");
  BtnAccepteSMS->SetNumGlyphs(1);
  BtnAccepteSMS->SetGlyph(ImageParNom("DestinataireSMS"));
  BtnAccepteSMS->setGeometry(0, 0, 22, fidLigne);
  // Without SMS management the button is hidden for good, and Disposer then keeps no room for it
  // beside the name.
  BtnAccepteSMS->setVisible(sms);
  BtnAccepteSMS->OnClick = [this](QWidget*) { BtnAccepteSMSClick(); };
  LabelNe = fidLabel(GroupBoxIdentite, "LabelNe");
  LabelDateNaissance = fidLabel(GroupBoxIdentite, "LabelDateNaissance");
  LabelLieuNaissance = fidLabel(GroupBoxIdentite, "LabelLieuNaissance");
  PanelAdresse = new TBVSkinPanelAdresseVisualisation(GroupBoxIdentite);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetGraphiqueEnveloppe(ImageParNom("BtnEnvoiCourrier"));
  PanelAdresse->SetHintEnveloppe(fidRes(RS_fidEnvoyerCourrier));
  PanelTelephone = new TBVSkinPanelTelephonesVisualisation(GroupBoxIdentite);
  PanelTelephone->setObjectName("PanelTelephone");
  // The kinds of telephone are a set of bits, one per kind, so the landline and the mobile are
  // joined with an or.
  PanelTelephone->SetGenreTelephones(static_cast<TypeGenresTelephones>((1u << TGTFixe) | (1u << TGTPortable)));
  PanelTelephone->SetGestionSMS(sms);
  PanelTelephone->SetMaskEdit("!99 99 99 99 99 99;0;-");
  LabelNumeroNational = fidLabel(GroupBoxIdentite, "LabelNumeroNational");
  PanelEmail = new TBVSkinPanelEMail(GroupBoxIdentite);
  PanelEmail->setObjectName("PanelEmail");
  PanelEmail->SetGraphiqueEMail(ImageParNom("BtnEnvoiEmail"));

  // One teacher: current year.
  PanelInfosPP = fidPanneau(PanelProfesseurIdent, "PanelInfosPP");
  // The title was made in the identity panel and moves into the panel of the current year, so that
  // hiding that panel hides its title too. Disposer places it at 0,0 in this new parent.
  PanelTitrePP->setParent(PanelInfosPP);
  PanelClasses = fidPanneau(PanelInfosPP, "PanelClasses");
  LabelTitrePPClasses = fidLabel(PanelClasses, "LabelTitrePPClasses");
  LabelTitrePPClasses->setText(fidRes(RS_fidClasses));
  PanelLogin = fidPanneau(PanelInfosPP, "PanelLogin");
  LabelIdentifiant = fidLabel(PanelLogin, "LabelIdentifiant");
  ZokLogin = fidLabel(PanelLogin, "ZokLogin");
  LabelMotDePasse = fidLabel(PanelLogin, "LabelMotDePasse");
  ZokMotDePasse = fidLabel(PanelLogin, "ZokMotDePasse");

  // One teacher: career.
  GroupBoxInfosVS = fidPanneau(PanelProfesseurInfosVS, "GroupBoxInfosVS");
  // Shorthand for the career labels, which all have to be direct children of GroupBoxInfosVS: the
  // double-click loop below finds them through children().
  const auto vs = [this](const char* nom) { return fidLabel(GroupBoxInfosVS, nom); };
  LabelDiplome = vs("LabelDiplome");
  LabelGrade = vs("LabelGrade");
  LabelDateGrade = vs("LabelDateGrade");
  LabelEchelon = vs("LabelEchelon");
  LabelDateEchelon = vs("LabelDateEchelon");
  LabelDiscipline = vs("LabelDiscipline");
  LabelNomDiscipline = vs("LabelNomDiscipline");
  LabelModaliteService = vs("LabelModaliteService");
  LabelModaliteAffectation = vs("LabelModaliteAffectation");
  LabelDateAffectation = vs("LabelDateAffectation");
  LabelInspection = vs("LabelInspection");
  LabelNote = vs("LabelNote");

  // Several teachers.
  GroupBoxIdentiteMultiSel = fidPanneau(PanelProfesseurIdent, "GroupBoxIdentiteMultiSel");
  GroupBoxInfosVSMultiSel = fidPanneau(PanelProfesseurInfosVS, "GroupBoxInfosVSMultiSel");
  // Makes the caption of a row and returns the rectangle left for its field. Row 2, for example,
  // starts at y = 5 + 2 * 22 = 49, with the field at x = 5 + 150 = 155, 220 wide and 19 high.
  const auto ligneMulti = [this](QWidget* groupe, const TChaineDeRessource& texte, int rang) {
    TBVLabel* l = fidLabel(groupe, "LabelMulti");
    l->setText(fidRes(texte));
    l->setGeometry(fidMarge, fidMarge + rang * (fidLigne + 4) + 2, fidLibelleMulti - 4, fidLigne - 2);
    return QRect(fidMarge + fidLibelleMulti, fidMarge + rang * (fidLigne + 4), 220, fidLigne + 1);
  };
  // Makes the list of one value and, if asked, its reference button, and records them in Combos
  // and Boutons under that value, where the handlers find them.
  const auto combo = [this](QWidget* groupe, ValeurMulti v, const QRect& r, bool bouton) {
    auto* c = new TBVbsSkinComboBox(groupe);
    c->setObjectName(QString("CBMulti%1").arg(static_cast<int>(v)));
    // With a button the list loses 24 pixels on the right: a field from 155 to 374 gives a list
    // ending at 350 and a button from 355 to 374. Without a button the list is only 80 wide.
    c->setGeometry(r.adjusted(0, 0, bouton ? -24 : -140, 0));
    Combos[v] = c;
    // The list changes its index also when code fills it or selects an item. Remplissage is tested
    // here so that only a user's choice reaches the edit.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, v](int) {
      if (!Remplissage) ProtegerGestionnaire([this, v] { CBBoxMultiSelChange(v); });
    });
    if (bouton) {
      auto* b = new TBVbsSkinButton(groupe);
      b->setObjectName(QString("BtnMulti%1").arg(static_cast<int>(v)));
      b->setGeometry(r.right() - 19, r.top(), 20, r.height());
      b->SetGlyph(ImageParNom("Btn3Points"));
      b->OnClick = [this, v](QWidget*) { BtnMultiReferenceClick(v); };
      Boutons[v] = b;
    }
  };
  // Keeps the place and the height of the row's rectangle but takes its own width, so that the
  // dates get a field narrower than the diploma.
  const auto champ = [](QWidget* groupe, const char* nom, const QRect& r, int largeur) {
    auto* c = new TChampCadre(groupe);
    c->setObjectName(nom);
    c->setGeometry(r.left(), r.top(), largeur, r.height());
    return c;
  };
  combo(GroupBoxIdentiteMultiSel, ValeurMulti::Pays, ligneMulti(GroupBoxIdentiteMultiSel, RS_fidPays, 0), true);
  CaseSMS = new TBVSkinCheckBox(GroupBoxIdentiteMultiSel);
  CaseSMS->setObjectName("CaseSMS");
  CaseSMS->SetCaption(fidRes(RS_fidSMS));
  CaseSMS->setGeometry(fidMarge, fidMarge + fidLigne + 6, 200, fidLigne);
  CaseSMS->setVisible(sms);
  CaseSMS->OnClick = [this](QWidget*) {
    if (!Remplissage) CaseSMSRelachee();
  };
  // The number given as the row is the same as the index of the caption. The step is the one list
  // here without a reference button.
  QWidget* g = GroupBoxInfosVSMultiSel;
  PanelEditMultiDiplome = champ(g, "PanelEditMultiDiplome", ligneMulti(g, RS_fidMultiLibelles[0], 0), 220);
  combo(g, ValeurMulti::Grade, ligneMulti(g, RS_fidMultiLibelles[1], 1), true);
  PanelMultiDateGrade = champ(g, "PanelMultiDateGrade", ligneMulti(g, RS_fidMultiLibelles[2], 2), 90);
  combo(g, ValeurMulti::Echelon, ligneMulti(g, RS_fidMultiLibelles[3], 3), false);
  PanelMultiDateEchelon = champ(g, "PanelMultiDateEchelon", ligneMulti(g, RS_fidMultiLibelles[4], 4), 90);
  combo(g, ValeurMulti::Discipline, ligneMulti(g, RS_fidMultiLibelles[5], 5), true);
  combo(g, ValeurMulti::ModaliteService, ligneMulti(g, RS_fidMultiLibelles[6], 6), true);
  combo(g, ValeurMulti::ModaliteAffectation, ligneMulti(g, RS_fidMultiLibelles[7], 7), true);
  PanelMultiDateAffectation = champ(g, "PanelMultiDateAffectation", ligneMulti(g, RS_fidMultiLibelles[8], 8), 90);
  PanelEditMultiDiplome->SurRelache = [this] { PanelEditMultiDiplomeMouseUp(); };
  // The numbers 0, 1 and 2 index both fidDates and the array of fields in PanelMultiDateMouseUp.
  PanelMultiDateGrade->SurRelache = [this] { PanelMultiDateMouseUp(0); };
  PanelMultiDateEchelon->SurRelache = [this] { PanelMultiDateMouseUp(1); };
  PanelMultiDateAffectation->SurRelache = [this] { PanelMultiDateMouseUp(2); };
  GroupBoxIdentiteMultiSel->hide();
  GroupBoxInfosVSMultiSel->hide();

  // The double clicks.
  for (QWidget* w : std::initializer_list<QWidget*>{LabelNom, LabelNe, LabelDateNaissance, LabelLieuNaissance,
                                                     LabelNumeroNational, PanelAdresse, PanelTelephone, PanelEmail})
    DoubleClics[w] = [this] { SurEditionIdentite(); };
  // The group itself is registered as well as its labels, so a double click on the empty space
  // between the texts opens the career edit too.
  DoubleClics[GroupBoxInfosVS] = [this] { SurEditionInfosVS(); };
  // Takes the children present at this moment, so a control added to the group later would have to
  // be registered by itself.
  for (QObject* o : GroupBoxInfosVS->children()) DoubleClics[o] = [this] { SurEditionInfosVS(); };
  for (QWidget* w : std::initializer_list<QWidget*>{PanelClasses, LabelTitrePPClasses, PanelLogin, ZokLogin, ZokMotDePasse})
    DoubleClics[w] = [this] { SurEditionClassesPP(); };
  // One filter serves every registered control; the map tells which edit to run. The class labels
  // do not exist yet and install their own filter when AfficherProfesseur makes them.
  for (const auto& [o, f] : DoubleClics) o->installEventFilter(this);
  // The address and telephone panels also have edit events of their own, which lead to the same
  // identity edit as the double clicks.
  PanelAdresse->SurEditition = [this](QWidget*) { SurEditionIdentite(); };
  PanelTelephone->SurEdition = [this](QWidget*) { SurEditionIdentite(); };
}

// Looks up the double-clicked control in DoubleClics and runs the edit registered for it; every
// other event goes on to the base class.
bool TFicheAffichageInfosProfesseurIdent::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    const auto i = DoubleClics.find(o);
    if (i != DoubleClics.end()) {
      // In consultation mode the edit is not run, but the double click is still consumed by the
      // return below and does not reach the control.
      if (!Contexte.ModeConsultation()) ProtegerGestionnaire(i->second);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

bool TFicheAffichageInfosProfesseurIdent::event(QEvent* e) {
  // This message runs the deferred pass of the send buttons. An event of the same number that is a
  // TEvenementLiberation is left to QWidget::event.
  if (e->type() == EvenementMessage1025 && dynamic_cast<TEvenementLiberation*>(e) == nullptr) {
    // Only while hosted: a window given back no longer reads its display.
    if (FicheIdentProfesseurHebergee() && FicheAffichageInfosProfesseurIdent() == this)
      ProtegerGestionnaire([this] { ActualiserEnvois(true); });
    return true;
  }
  return QWidget::event(e);
}

// ---- Layout ------------------------------------------------------------------------------------

void TFicheAffichageInfosProfesseurIdent::Disposer() {
  // A host narrower than 560 pixels does not squeeze the sheet: it is laid out at 560 and its
  // right side is cut off by the panel. At that width the inside measures 550.
  const int largeur = std::max(PanelInfosProfesseurIdent->width(), fidLargeur);
  const int interieur = largeur - 2 * fidMarge;
  int y = 0;
  // The titles: each ends 2 pixels left of its pencil when the pencil shows.
  for (auto [panneau, puce, crayon] : {std::tuple{PanelTitreIdentite, PuceTitreIdentite, BtnCrayonIdentite},
                                       std::tuple{PanelTitrePP, PuceTitreInfosPP, BtnCrayonPP},
                                       std::tuple{PanelTitreInfosVS, PuceTitreInfosVS, BtnCrayonInfosVS}}) {
    panneau->resize(interieur, fidTitre);
    crayon->setGeometry(interieur - fidPencil, 1, fidPencil, fidPencil);
    // isVisibleTo is used throughout the layout because the main panel is hidden while the sheet
    // is rebuilt, when isVisible would be false for every child. With an inside of 550 the pencil
    // starts at 532 and the title is 530 wide, or 550 without a pencil.
    puce->setGeometry(0, 1, crayon->isVisibleTo(panneau) ? crayon->x() - 2 : interieur, fidTitre - 2);
  }
  PanelTitreIdentite->move(0, y);
  y += fidTitre;
  // Mode 2 is the display of several teachers; any other value lays out the single-teacher groups.
  if (ModeAffichage != 2) {
    // The height of 1 is provisional. The real one is set below, when the bottoms of both columns
    // are known.
    GroupBoxIdentite->setGeometry(0, y, interieur, 1);
    const int gauche = interieur / 2;
    PanelNom->setGeometry(fidMarge, fidMarge, gauche - fidMarge, fidLigne);
    // The name cut so that the SMS button stays visible beside it.
    const int boutons = BtnAccepteSMS->isVisibleTo(PanelBoutons) ? BtnAccepteSMS->geometry().right() + 1 : 0;
    PanelBoutons->resize(boutons, fidLigne);
    // With an inside of 550 the left column is 275 and the name panel 270, which leaves 270 - 22 -
    // 4 = 244 pixels for the name beside the button.
    const int place = PanelNom->width() - boutons - 4;
    // The full name is read from the property, since the label's own text may already be cut.
    // Without it a name once shortened would stay short after the panel is widened.
    const QString nom = TronquerTexteFiche(LabelNom->property("texte").toString(), QFontMetrics(LabelNom->font()), place);
    LabelNom->setText(nom);
    const int largeurNom = std::min(place, QFontMetrics(LabelNom->font()).horizontalAdvance(nom) + 2);
    LabelNom->setGeometry(0, 0, largeurNom, fidLigne);
    // The button follows the end of the name and not the edge of the column, so it sits just after
    // a short name.
    PanelBoutons->move(largeurNom + 4, 0);
    int yg = fidMarge + fidLigne;
    // The visibility of LabelNe stands for the whole birth line: AfficherProfesseur shows or hides
    // its three labels together. When hidden, the address moves up by one line.
    if (LabelNe->isVisibleTo(GroupBoxIdentite)) {
      // The birth line indented 24 pixels under the name.
      const int x = fidMarge + 24;
      const QFontMetrics m(LabelNe->font());
      LabelNe->setGeometry(x, yg, m.horizontalAdvance(LabelNe->text()) + 4, fidLigne);
      LabelDateNaissance->setGeometry(LabelNe->geometry().right() + 1, yg, m.horizontalAdvance(LabelDateNaissance->text()) + 4, fidLigne);
      // The place of birth gets what remains of the left column, and the width is held at 0 when
      // the labels before it have used it all.
      LabelLieuNaissance->setGeometry(LabelDateNaissance->geometry().right() + 1, yg,
                                      std::max(0, gauche - LabelDateNaissance->geometry().right() - 1), fidLigne);
      yg += fidLigne;
    }
    // The address panel says what height it needs; at least one line is kept for it when it asks
    // for less.
    PanelAdresse->setGeometry(fidMarge, yg, gauche - fidMarge, std::max(PanelAdresse->HauteurNecessaire(), fidLigne));
    const int basGauche = PanelAdresse->geometry().bottom() + 1;
    PanelTelephone->setGeometry(gauche + fidMarge, fidMarge, interieur - gauche - 2 * fidMarge, 2 * fidLigne + 4);
    int yd = PanelTelephone->geometry().bottom() + 1;
    LabelNumeroNational->setGeometry(gauche + fidMarge + 24, yd, interieur - gauche - 24 - 2 * fidMarge, fidLigne);
    yd += fidLigne;
    PanelEmail->setGeometry(gauche + fidMarge, yd, interieur - gauche - 2 * fidMarge, fidLigne + 2);
    // Only the e-mail gives its room back when hidden; the line of the national number is counted
    // even when its text is empty.
    if (PanelEmail->isVisibleTo(GroupBoxIdentite)) yd += fidLigne + 2;
    // The group takes the taller of the two columns, so that neither the address on the left nor
    // the contacts on the right are cut.
    GroupBoxIdentite->resize(interieur, std::max(basGauche, yd) + fidMarge);
    y += GroupBoxIdentite->height();
    // The current year: the classes beside their title, then the login lines.
    if (PanelInfosPP->isVisibleTo(PanelProfesseurIdent)) {
      // Coordinates here are relative to PanelInfosPP, which is itself placed at y once its height
      // yp is known.
      PanelTitrePP->move(0, 0);
      int yp = fidTitre;
      if (PanelClasses->isVisibleTo(PanelInfosPP)) {
        const QFontMetrics m(LabelTitrePPClasses->font());
        LabelTitrePPClasses->setGeometry(fidMarge, 0, m.horizontalAdvance(LabelTitrePPClasses->text()) + 4, fidLigne);
        int yc = LabelTitrePPClasses->y();
        for (TBVLabel* l : LabelsClasses) {
          // The classes are stacked one per line, 10 pixels to the right of their title, each 18
          // high with a gap of 2.
          l->setGeometry(LabelTitrePPClasses->geometry().right() + 1 + 10, yc, 200, fidLigne);
          yc += l->height() + 2;
        }
        // The gap after the last class is taken off: three classes bring yc to 60 and give a
        // height of 58. With no class the panel keeps one line.
        PanelClasses->setGeometry(0, yp, interieur, LabelsClasses.empty() ? fidLigne : yc - 2);
        yp += PanelClasses->height();
      }
      if (PanelLogin->isVisibleTo(PanelInfosPP)) {
        LabelIdentifiant->setGeometry(fidMarge, 0, 100, fidLigne);
        ZokLogin->setGeometry(fidMarge + 104, 0, 200, fidLigne);
        LabelMotDePasse->setGeometry(fidMarge, fidLigne, 100, fidLigne);
        ZokMotDePasse->setGeometry(fidMarge + 104, fidLigne, 200, fidLigne);
        PanelLogin->setGeometry(0, yp, interieur, 2 * fidLigne);
        yp += PanelLogin->height();
      }
      PanelInfosPP->setGeometry(0, y, interieur, yp);
      y += yp;
    }
  } else {
    // Two rows are counted, the country and the SMS box: 5 + 2 * 24 = 53 pixels.
    GroupBoxIdentiteMultiSel->setGeometry(0, y, interieur, fidMarge + 2 * (fidLigne + 6));
    y += GroupBoxIdentiteMultiSel->height();
  }
  PanelProfesseurIdent->setGeometry(fidMarge, fidMarge, interieur, y);
  // The career part below.
  int yv = 0;
  // The career title and groups are placed relative to their own panel, so the count starts again
  // from 0.
  PanelTitreInfosVS->move(0, yv);
  yv += fidTitre;
  if (ModeAffichage != 2) {
    int yl = fidMarge;
    // Places the labels of one line end to end at the height yl, an empty one taking no width, and
    // tells whether at least one of them has a text.
    const auto ligne = [&](std::initializer_list<TBVLabel*> labels) {
      int x = fidMarge;
      bool texte = false;
      for (TBVLabel* l : labels) {
        const int w = l->text().isEmpty() ? 0 : QFontMetrics(l->font()).horizontalAdvance(l->text()) + 6;
        l->setGeometry(x, yl, w, fidLigne);
        x += w;
        texte = texte || !l->text().isEmpty();
      }
      return texte;
    };
    // The rows match the groups of labels that AfficherProfesseur shows or hides together, so a
    // label moved to another row has to follow the visibility of that row.
    for (const auto& labels : {std::initializer_list<TBVLabel*>{LabelDiplome},
                               {LabelGrade, LabelDateGrade, LabelEchelon, LabelDateEchelon},
                               {LabelDiscipline, LabelNomDiscipline, LabelModaliteService},
                               {LabelModaliteAffectation, LabelDateAffectation},
                               {LabelInspection, LabelNote}}) {
      bool visible = true;
      for (TBVLabel* l : labels) visible = visible && l->isVisibleTo(GroupBoxInfosVS);
      // The labels are placed in every case, since ligne is called first, but the height advances
      // only for a visible row with a text. The next row then takes the place of an empty one and
      // no gap is left.
      if (ligne(labels) && visible) yl += fidLigne;
    }
    GroupBoxInfosVS->setGeometry(0, yv, interieur, yl + fidMarge);
    yv += GroupBoxInfosVS->height();
  } else {
    // Nine rows of 22 pixels between two margins, 5 + 198 + 5 = 208. A row added in FormCreate has
    // to be counted here.
    GroupBoxInfosVSMultiSel->setGeometry(0, yv, interieur, fidMarge + 9 * (fidLigne + 4) + fidMarge);
    yv += GroupBoxInfosVSMultiSel->height();
  }
  // Has to come after the identity panel's geometry is set, because the career part hangs from its
  // bottom edge with a margin of 5.
  PanelProfesseurInfosVS->setGeometry(fidMarge, PanelProfesseurIdent->geometry().bottom() + 1 + fidMarge, interieur, yv);
}

// ---- Display -----------------------------------------------------------------------------------

void TFicheAffichageInfosProfesseurIdent::ActualiserTitres(bool unProfesseur) {
  // The pencils show only for a single teacher outside consultation. Disposer reads their
  // visibility to size the titles, so it has to run after this method.
  const bool modification = unProfesseur && !Contexte.ModeConsultation();
  if (unProfesseur) {
    PuceTitreIdentite->setText(fidRes(RS_fidIdentite));
  } else {
    // With three teachers selected and the default texts the title reads "Identité (3 professeurs
    // sélectionnés)".
    PuceTitreIdentite->setText(fidRes(RS_fidIdentite) + " (" +
                               QString::number(Contexte.ProfesseursSelectionnes().size()) + " " +
                               fidRes(RS_fidSelectionnes) + ")");
  }
  PuceTitreInfosVS->setText(fidRes(RS_fidIdentiteVS));
  PuceTitreInfosPP->setText(fidRes(RS_fidAnnee));
  for (TBVbsSkinButton* b : {BtnCrayonIdentite, BtnCrayonInfosVS, BtnCrayonPP}) b->setVisible(modification);
}

// Empties the single-teacher display before it is filled, so that nothing of the previous teacher
// stays when no teacher can be read from the selection.
void TFicheAffichageInfosProfesseurIdent::ViderAffichage() {
  PanelBoutons->hide();
  for (TBVLabel* l : {LabelNom, LabelNumeroNational, LabelDateNaissance, LabelLieuNaissance, LabelNe, LabelDiplome,
                      LabelGrade, LabelDateGrade, LabelEchelon, LabelDateEchelon, LabelDiscipline, LabelNomDiscipline,
                      LabelModaliteService, LabelModaliteAffectation, LabelDateAffectation, LabelInspection, LabelNote})
    l->setText({});
  // The property has to be emptied with the label: Disposer rebuilds the name from it and would
  // bring the former one back.
  LabelNom->setProperty("texte", QString());
  PanelTelephone->SetFixe({});
  PanelTelephone->SetPortable({});
  PanelTelephone->SetAccepteSMS(false);
  PanelEmail->SetMail({});
  PanelAdresse->Vider();
}

// The first teacher of the selection, read again at each call and not stored, or 0 when the
// selection is empty. The edits treat 0 as nothing to do.
std::uint32_t TFicheAffichageInfosProfesseurIdent::ProfesseurCourant() {
  const std::vector<std::uint32_t> s = Contexte.ProfesseursSelectionnes();
  return s.empty() ? 0 : s.front();
}

void TFicheAffichageInfosProfesseurIdent::AfficherUnProfesseur() {
  // The groups are swapped only when the display changes kind, while the contents below are filled
  // again at each call.
  if (ModeAffichage != 1) {
    GroupBoxInfosVS->show();
    GroupBoxIdentite->show();
    PanelInfosPP->show();
    GroupBoxIdentiteMultiSel->hide();
    GroupBoxInfosVSMultiSel->hide();
    ModeAffichage = 1;
  }
  ViderAffichage();
  // With no current teacher the sheet stays as ViderAffichage left it.
  if (const std::uint32_t p = ProfesseurCourant()) AfficherProfesseur(p);
  PanelProfesseurIdent->show();
  PanelProfesseurIdent->setEnabled(true);
  const bool modification = !Contexte.ModeConsultation();
  const QCursor curseur = modification ? QCursor(Qt::PointingHandCursor) : QCursor();
  // The loop covers whatever is in DoubleClics, including the class labels just made, so the
  // pointing hand appears where a double click opens an edit. In consultation the normal cursor
  // comes back.
  for (const auto& [o, f] : DoubleClics)
    if (auto* w = qobject_cast<QWidget*>(o)) w->setCursor(curseur);
  for (QWidget* w : std::initializer_list<QWidget*>{PanelNom, PanelTelephone, LabelNumeroNational, GroupBoxInfosVS})
    w->setEnabled(modification);
  // An empty function takes the edit away from the e-mail panel in consultation mode.
  PanelEmail->SurEditition = modification ? std::function<void(QWidget*)>([this](QWidget*) { SurEditionIdentite(); })
                                          : std::function<void(QWidget*)>();
  ActualiserEnvois(false);
  // The layout comes last because it measures the texts and tests the visibilities set above.
  Disposer();
}

void TFicheAffichageInfosProfesseurIdent::AfficherProfesseur(std::uint32_t professeur) {
  TNetBase* base = Contexte.Base();
  // Everything shown is read at once into a view. Whether the login appears is decided before the
  // reading, from the teacher shown, the connected teacher and the login command.
  const TVueIdentiteProfesseur v = LireVueIdentiteProfesseur(
      base, professeur,
      LoginVisibleProfesseur(professeur, ServicesFichesProfesseurs().ProfesseurConnecte(), Contexte.CommandeLoginVisible()));
  PanelInfosPP->show();
  ActualiserTitres(true);
  // Keeps the whole name for Disposer, which writes a version cut to the available width into the
  // label.
  LabelNom->setProperty("texte", fidTexte(v.Nom));
  LabelNom->setText(fidTexte(v.Nom));
  LabelNumeroNational->setText(fidTexte(v.NumeroNational));
  LabelNe->setText(fidTexte(v.Ne));
  LabelDateNaissance->setText(fidTexte(v.DateNaissance));
  LabelLieuNaissance->setText(fidTexte(v.LieuNaissance));
  const bool ne = !v.Ne.empty();
  for (TBVLabel* l : {LabelNe, LabelDateNaissance, LabelLieuNaissance}) l->setVisible(ne);

  // Each label leaves DoubleClics before it is deleted. A key left behind would be a dead pointer,
  // used by the cursor loop of AfficherUnProfesseur.
  for (TBVLabel* l : LabelsClasses) {
    DoubleClics.erase(l);
    delete l;
  }
  LabelsClasses.clear();
  for (const std::string& c : v.ClassesPrincipal) {
    TBVLabel* l = fidLabel(PanelClasses, "LabelClasse");
    l->setText(fidTexte(c));
    // A child created after its parent was shown does not appear by itself in Qt, hence the
    // explicit show.
    l->show();
    // The loop in FormCreate that installs the filters ran long before, so each new label gets its
    // own filter and its entry in the map.
    l->installEventFilter(this);
    DoubleClics[l] = [this] { SurEditionClassesPP(); };
    LabelsClasses.push_back(l);
  }
  PanelLogin->setVisible(v.LoginVisible);
  if (v.LoginVisible) {
    LabelIdentifiant->setText(fidRes(RS_fidIdentifiant));
    LabelMotDePasse->setText(fidRes(RS_fidMotDePasse));
    ZokLogin->setText(fidTexte(v.Login));
    ZokMotDePasse->setText(fidTexte(v.MotDePasse));
  }
  PanelClasses->setVisible(!LabelsClasses.empty());
  // With neither a class nor a visible login the whole current-year part disappears, title
  // included, and Disposer gives its height to the career part.
  PanelInfosPP->setVisible(!LabelsClasses.empty() || v.LoginVisible);

  // The explicit refresh mode stays on while the seven address values are set one after the other,
  // and has to be switched off again once the last is in.
  PanelAdresse->SetRafraichissementExplicite(true);
  for (std::uint32_t i = 0; i < 4; ++i) PanelAdresse->SetIemeAdresse(i + 1, v.Adresse[i]);
  PanelAdresse->SetCodePostal(v.Adresse[4]);
  PanelAdresse->SetVille(v.Adresse[5]);
  PanelAdresse->SetPays(v.Adresse[6]);
  PanelAdresse->SetRafraichissementExplicite(false);
  PanelTelephone->SetFixe(fidTexte(v.Fixe));
  PanelTelephone->SetPortable(fidTexte(v.Portable));
  PanelTelephone->SetAccepteSMS(v.AccepteSMS);
  // The button is active only when a mobile number is entered, whatever the stored agreement says.
  ActualiserBoutonAccepteSMS(!v.Portable.empty(), v.AccepteSMS);
  PanelBoutons->show();
  // A hidden e-mail panel also frees its line in Disposer.
  PanelEmail->setVisible(!v.Email.empty());
  PanelEmail->SetMail(fidTexte(v.Email));

  LabelDiplome->setText(fidTexte(v.Diplome));
  LabelGrade->setText(fidTexte(v.Grade));
  LabelDateGrade->setText(fidTexte(v.DateGrade));
  LabelEchelon->setText(fidTexte(v.Echelon));
  LabelDateEchelon->setText(fidTexte(v.DateEchelon));
  LabelDiscipline->setText(fidTexte(v.Discipline));
  LabelNomDiscipline->setText(fidTexte(v.NomDiscipline));
  LabelModaliteService->setText(fidTexte(v.ModaliteService));
  LabelModaliteAffectation->setText(fidTexte(v.ModaliteAffectation));
  LabelDateAffectation->setText(fidTexte(v.DateAffectation));
  LabelInspection->setText(fidTexte(v.Inspection));
  LabelNote->setText(fidTexte(v.Note));
  LabelDiplome->setVisible(!v.Diplome.empty());
  // The labels of a row share one condition, because Disposer gives the row its height only if all
  // of them are visible.
  for (TBVLabel* l : {LabelGrade, LabelDateGrade, LabelEchelon, LabelDateEchelon}) l->setVisible(v.GradeVisible());
  for (TBVLabel* l : {LabelDiscipline, LabelNomDiscipline, LabelModaliteService}) l->setVisible(v.RecrutementVisible());
  for (TBVLabel* l : {LabelModaliteAffectation, LabelDateAffectation}) l->setVisible(v.AffectationVisible());
  for (TBVLabel* l : {LabelInspection, LabelNote}) l->setVisible(v.InspectionVisible());
}

// Both the image state and the hint come from the shared SMS button rules; the three hints are
// given in the order impossible, allowed, forbidden.
void TFicheAffichageInfosProfesseurIdent::ActualiserBoutonAccepteSMS(bool active, bool accepte) {
  AppliquerBoutonSMSFiche(BtnAccepteSMS, EtatBoutonSMSFiche(true, active, accepte),
                          {fidRes(RS_fidSMSImpossible), fidRes(RS_fidSMSAutorise), fidRes(RS_fidSMSInterdit)});
}

// Called with false when a teacher is displayed and with true from the posted message handled in
// event(). The conditions are read again on each pass, so the deferred one decides on the state of
// that moment.
void TFicheAffichageInfosProfesseurIdent::ActualiserEnvois(bool differe) {
  TConditionsEnvoisFiche c;
  c.VieScolaire = Contexte.ModeVieScolaire();
  c.GestionSMS = ServicesFichesProfesseurs().GestionSMS();
  c.GestionCourrier = Contexte.GestionCourrier();
  c.ActionSMS = Contexte.ActionSMSDisponible();
  c.ActionCourrier = Contexte.ActionCourrierDisponible();
  const TEnvoisFiche envois = DeciderEnvoisFiche(c, differe);
  // Remembers whether the decision left the update to a later pass.
  EnvoisDifferes = envois.Differer;
  (void)AppliquerEnvoisFiche(this, envois, PanelTelephone, PanelAdresse, fidRes(RS_fidEnvoyerSMS),
                             fidRes(RS_fidEnvoyerCourrier),
                             [this](const std::string& nom) { Contexte.CliquerBoutonPrincipal(nom); });
}

// Fills one list and selects the item that the analysis of the selection gives, so
// MultiSelection.Analyser has to have run on the current selection first.
void TFicheAffichageInfosProfesseurIdent::RemplirMulti(ValeurMulti valeur) {
  TBVbsSkinComboBox* c = ComboMulti(valeur);
  // The former value is kept and put back instead of false, so a filling started inside another
  // one does not switch the changes on too early.
  const bool garde = std::exchange(Remplissage, true);
  c->clear();
  const TListeGenre items = ItemsMulti(Contexte.Base(), valeur);
  // The number travels with the item as a 32-bit unsigned value. CBBoxMultiSelChange reads it back
  // and ChoisirDansMulti searches for it with that same type.
  for (const auto& [texte, numero] : items) c->addItem(fidTexte(texte), QVariant::fromValue(numero));
  c->setCurrentIndex(ItemMulti(items, MultiSelection, valeur));
  Remplissage = garde;
}

void TFicheAffichageInfosProfesseurIdent::AfficherPlusieursProfesseurs() {
  if (ModeAffichage != 2) {
    GroupBoxIdentite->hide();
    GroupBoxInfosVS->hide();
    PanelInfosPP->hide();
    GroupBoxIdentiteMultiSel->show();
    GroupBoxInfosVSMultiSel->show();
    ModeAffichage = 2;
  }
  const bool modification = !Contexte.ModeConsultation();
  GroupBoxIdentiteMultiSel->setEnabled(modification);
  GroupBoxInfosVSMultiSel->setEnabled(modification);
  // The analysis comes before the lists and the SMS box, since both show what it found in the
  // selection.
  MultiSelection.Analyser(Contexte.Base(), Contexte.ProfesseursSelectionnes());
  for (const ValeurMulti v : ValeursMulti) RemplirMulti(v);
  // The diploma and date fields start empty at each display; they receive a text only after an
  // edit made through them.
  for (TChampCadre* c : {PanelEditMultiDiplome, PanelMultiDateGrade, PanelMultiDateEchelon, PanelMultiDateAffectation})
    c->SetTexte({});
  const TEtatCaseSMS etat = MultiSelection.EtatCaseSMS();
  // Whether the box may be grey is set before its state, which can itself be the grey one.
  CaseSMS->AllowGrayed = etat.GrisAutorise;
  CaseSMS->SetEtat(etat.Etat == EtatCase::Grisee ? cbGrayed : etat.Etat == EtatCase::Cochee ? cbChecked : cbUnchecked);
  ActualiserTitres(false);
  PanelProfesseurIdent->show();
  Disposer();
}

// ---- Multi-selection edits ---------------------------------------------------------------------

void TFicheAffichageInfosProfesseurIdent::CBBoxMultiSelChange(ValeurMulti valeur) {
  if (Contexte.ModeConsultation()) return;
  TBVbsSkinComboBox* c = ComboMulti(valeur);
  // The first item and the absence of an item send nothing; only an item from index 1 on is a
  // value to apply.
  if (c->currentIndex() <= 0) return;
  // The edit touches every selected teacher, so it is confirmed first, and a refusal sends no
  // order.
  if (!Contexte.Question(TraduireOuCle("FicAffInfosProfesseurIdentModif"))) return;
  (void)AppliquerValeurMulti(Contexte.Base(), Contexte.ProfesseursSelectionnes(), valeur,
                             c->currentData().value<std::uint32_t>());
  Contexte.ActualiserAffichages();
}

// Applies a value picked in a reference window as if it had been chosen in the list. The list has
// to be filled again beforehand, or a value just created would not be found.
void TFicheAffichageInfosProfesseurIdent::ChoisirDansMulti(ValeurMulti valeur, std::uint32_t numero) {
  TBVbsSkinComboBox* c = ComboMulti(valeur);
  const int i = c->findData(QVariant::fromValue(numero));
  // findData gives -1 for an unknown number, and index 0 is refused as it is in
  // CBBoxMultiSelChange.
  if (i <= 0) return;
  {
    // The index is set in silence and the handler is called once below. The question is thus asked
    // a single time, and also when the item was already selected, a case where the list signals no
    // change.
    const bool garde = std::exchange(Remplissage, true);
    c->setCurrentIndex(i);
    Remplissage = garde;
  }
  CBBoxMultiSelChange(valeur);
}

void TFicheAffichageInfosProfesseurIdent::CaseSMSRelachee() {
  if (Contexte.ModeConsultation()) return;
  const EtatCase etat = CaseSMS->State() == cbGrayed    ? EtatCase::Grisee
                        : CaseSMS->State() == cbChecked ? EtatCase::Cochee
                                                        : EtatCase::NonCochee;
  // Filled by AppliquerAccepteSMS with the number of teachers who have no mobile; the message
  // appears only when it is not 0.
  std::size_t sansPortable = 0;
  (void)MultiSelection.AppliquerAccepteSMS(Contexte.Base(), etat, sansPortable);
  if (sansPortable != 0) {
    std::string texte = TexteRessource(RS_fidSansPortable);
    const std::size_t i = texte.find("%0:d");
    // The four characters of the mark give way to the number: with 3 the default text becomes "3
    // professeur(s) n'ont pas de portable". A text without the mark is shown unchanged.
    if (i != std::string::npos) texte.replace(i, 4, std::to_string(sansPortable));
    Contexte.Information(texte);
  }
}

void TFicheAffichageInfosProfesseurIdent::BtnMultiReferenceClick(ValeurMulti valeur) {
  if (Contexte.ModeConsultation()) return;
  TNetBase* base = Contexte.Base();
  // The assignment mode has its own edit over the selection, which sends the orders itself, so
  // ChoisirDansMulti is not called after it.
  if (valeur == ValeurMulti::ModaliteAffectation) {
    TServicesCarriereFiche services(Contexte);
    TContexteEditionsCarriere k;
    k.Base = base;
    k.Services = &services;
    const bool fait = ModifierModaliteAffectationSelection(k, 0);
    // The list is filled again even when nothing was applied. After a change the selection is
    // analysed first and the list filled once more, since the selected item depends on that
    // analysis.
    RemplirMulti(valeur);
    if (fait) {
      MultiSelection.Analyser(base, Contexte.ProfesseursSelectionnes());
      RemplirMulti(valeur);
    }
    return;
  }
  if (valeur == ValeurMulti::Discipline) {
    // The discipline chooser is anchored at the top left corner of the button in screen
    // coordinates, with a rectangle of 100 by 200.
    const QPoint coin = BoutonMulti(valeur)->mapToGlobal(QPoint(0, 0));
    const std::uint32_t d = Contexte.ChoisirDiscipline(QRect(coin, QSize(100, 200)));
    // The list is rebuilt before the choice is applied, so that ChoisirDansMulti searches the
    // current disciplines.
    RemplirMulti(valeur);
    if (d != 0) ChoisirDansMulti(valeur, d);
    return;
  }
  // Only the country, the grade and the service mode get this far, the other two values with a
  // button having returned above. The last key therefore stands for the service mode.
  const char* cle = valeur == ValeurMulti::Pays    ? "FicLstEditionPays"
                    : valeur == ValeurMulti::Grade ? "FicLstEditionGrades"
                                                   : "FicLstEditionModalitesService";
  std::uint32_t numero = 0;
  IEditeurListeReference* editeur = ServicesFichesProfesseurs().EditeurListes();
  // A choice needs an editor, a validated window and a number other than 0. The tests run in that
  // order, so a null editor is never called.
  const bool choisi = editeur != nullptr && editeur->Editer(cle, numero) && numero != 0;
  // After the countries' editor the whole multi-selection display is built again.
  if (valeur == ValeurMulti::Pays)
    AfficherPlusieursProfesseurs();
  else
    RemplirMulti(valeur);
  // Has to follow the refill above, which puts an entry created in the editor into the list.
  if (choisi) ChoisirDansMulti(valeur, numero);
}

void TFicheAffichageInfosProfesseurIdent::PanelEditMultiDiplomeMouseUp() {
  if (Contexte.ModeConsultation()) return;
  std::string texte;
  bool suite = false;
  // The entry is limited to the width that the career model gives to its texts; leaving without
  // validating changes nothing.
  if (!EditerChampCadre(PanelEditMultiDiplome, static_cast<int>(TModeleCarriereProfesseur::LargeurTexte), texte, suite))
    return;
  // An empty entry is ignored, so this field cannot erase the diploma of the selection.
  if (texte.empty()) return;
  // The field shows the new text only once the order has succeeded.
  if (AppliquerDiplomeMulti(Contexte.Base(), Contexte.ProfesseursSelectionnes(), texte))
    PanelEditMultiDiplome->SetTexte(texte);
}

void TFicheAffichageInfosProfesseurIdent::PanelMultiDateMouseUp(int date) {
  // The date number indexes two arrays of three entries below, so any value outside 0 to 2 is
  // refused here. This also lets the default case stand for 2.
  if (Contexte.ModeConsultation() || date < 0 || date > 2) return;
  TServicesCarriereFiche services(Contexte);
  TContexteEditionsCarriere k;
  k.Base = Contexte.Base();
  k.Services = &services;
  TChampCadre* const panneaux[] = {PanelMultiDateGrade, PanelMultiDateEchelon, PanelMultiDateAffectation};
  bool fait = false;
  switch (date) {
    case 0: fait = ModifierDateGradeSelection(k, 0); break;
    case 1: fait = ModifierDateEchelonSelection(k, 0); break;
    default: fait = ModifierDateAffectationSelection(k, 0); break;
  }
  // The date is read back from the first selected teacher instead of being kept from the entry, so
  // the field shows what is stored. Without a change it keeps its text.
  if (fait)
    panneaux[date]->SetTexte(TexteColonneCarriere(k.Base, ProfesseurCourant(), fidDates[date]));
}

// ---- Editing one teacher -----------------------------------------------------------------------

void TFicheAffichageInfosProfesseurIdent::SurEditionIdentite() {
  const std::uint32_t p = ProfesseurCourant();
  if (Contexte.ModeConsultation() || p == 0) return;
  TCopiesIdentiteProfesseur sortie;
  // The dialog stores its copies itself and shows its own refusal; validated without change it
  // sent nothing and nothing is refreshed.
  const bool valide = EditerIdentiteProfesseur(Contexte.Base(), p, sortie);
  // Only a validation without change stops here. A validated change refreshes the list and then
  // the sheet, while a dialog left without validation still refreshes the sheet alone.
  if (valide && !sortie.ProfesseurModifie && !sortie.InfosModifiees) return;
  if (valide) Contexte.ActualiserListe(true);
  ActualiserFicheIdentProfesseur();
}

void TFicheAffichageInfosProfesseurIdent::SurEditionInfosVS() {
  const std::uint32_t p = ProfesseurCourant();
  if (Contexte.ModeConsultation() || p == 0) return;
  TCopiesIdentiteProfesseur sortie;
  // Unlike the identity edit, a dialog that was not validated, or that changed nothing, leaves
  // both the list and the sheet as they are.
  if (EditerInfosVSProfesseur(Contexte.Base(), p, sortie) && (sortie.ProfesseurModifie || sortie.InfosModifiees)) {
    Contexte.ActualiserListe(true);
    ActualiserFicheIdentProfesseur();
  }
}

void TFicheAffichageInfosProfesseurIdent::SurEditionClassesPP() {
  const std::uint32_t p = ProfesseurCourant();
  if (Contexte.ModeConsultation() || p == 0) return;
  // The window opened depends on what the sheet shows: with the login visible, the dialog of the
  // current year; otherwise only the choice of the classes. The sheet is refreshed in both cases,
  // whatever the answer.
  if (PanelLogin->isVisibleTo(PanelInfosPP)) {
    TCopieAnneeEnCours sortie;
    (void)EditerAnneeEnCoursProfesseur(Contexte.Base(), p, sortie);
  } else {
    (void)ServicesFichesProfesseurs().ChoisirClassesProfPrincipal(p);
  }
  ActualiserFicheIdentProfesseur();
}

void TFicheAffichageInfosProfesseurIdent::BtnAccepteSMSClick() {
  const std::uint32_t p = ProfesseurCourant();
  if (Contexte.ModeConsultation() || p == 0) return;
  TNetBase* base = Contexte.Base();
  TypeProfesseur lu;
  // The stored value is read again at the click, and the new one is its opposite: 0 becomes
  // accepted, anything else refused.
  if (!TAccesProfesseurs::LireArticle(base, p, lu)) return;
  const bool accepte = lu.AccepteSMS == 0;
  TNetGenre* t = TAccesProfesseurs::Table(base);
  // The position is kept before AllerA moves the table. The move is needed because
  // ModifierAccepteSMSProfesseur receives no teacher number and so works on the current record.
  const TPositionGardee garde(t);
  if (t == nullptr || !t->AllerA(p)) return;
  TResultatParCode* r = nullptr;
  const bool ok = ModifierAccepteSMSProfesseur(base, accepte, &r);
  // Released before the result is tested, so that a refused order does not leave it behind.
  Liberer(r);
  if (!ok) return;
  // The button and the telephone panel are updated in place, without displaying the whole sheet
  // again. The button keeps its active state, since the mobile number has not changed.
  ActualiserBoutonAccepteSMS(BtnAccepteSMS->isEnabled(), accepte);
  PanelTelephone->SetAccepteSMS(accepte);
}

// ---- Hosting -----------------------------------------------------------------------------------

TFicheAffichageInfosProfesseurIdent* FicheAffichageInfosProfesseurIdent() {
  // The cast holds because HebergerFicheIdentProfesseur gives this state no other kind of window.
  // The result is null while there is no window, so callers outside a hosting have to test it.
  return static_cast<TFicheAffichageInfosProfesseurIdent*>(fidEtat().Fiche.data());
}
bool FicheIdentProfesseurHebergee() { return fidEtat().Hebergee; }

void HebergerFicheIdentProfesseur(QWidget* hote, IContexteIdentiteProfesseur& contexte, bool avecCarriere) {
  TEtatFicheIdent& etat = fidEtat();
  // When the state refuses to start a hosting, no window is created and nothing else happens.
  if (!etat.Commencer(hote, contexte)) return;
  auto* fiche = new TFicheAffichageInfosProfesseurIdent(contexte);
  TZoKPanel* panneau = fiche->PanelInfosProfesseurIdent;
  // Has to come before the placing and the filling, which both return at once while the state is
  // not hosted.
  etat.Preter(fiche, panneau);
  fiche->PanelProfesseurInfosVS->setVisible(avecCarriere);
  PlacerFicheIdentProfesseur();
  ReinitialiserFicheIdentProfesseur();
  // Shown last: the refresh restores the hidden state it found, so the host never displays a
  // half-filled panel.
  panneau->show();
}

void LibererFicheIdentProfesseur() {
  TFicheAffichageInfosProfesseurIdent* f = FicheAffichageInfosProfesseurIdent();
  // Works without a window too: the panel given back is then null.
  fidEtat().Rendre(f != nullptr ? f->PanelInfosProfesseurIdent : nullptr, true);
}

void PlacerFicheIdentProfesseur() {
  TEtatFicheIdent& etat = fidEtat();
  // Makes the call harmless outside a hosting, for example when a resize arrives after the panel
  // was given back.
  if (!etat.Hebergee || !etat.Fiche || !etat.Hote) return;
  TFicheAffichageInfosProfesseurIdent* f = FicheAffichageInfosProfesseurIdent();
  // The panel keeps 5 pixels free on each side of the host, and the layout follows because it
  // depends on the new width.
  f->PanelInfosProfesseurIdent->setGeometry(etat.Hote->contentsRect().adjusted(5, 5, -5, -5));
  f->Disposer();
}

void ActualiserFicheIdentProfesseur() {
  TEtatFicheIdent& etat = fidEtat();
  if (!etat.Hebergee || !etat.Fiche || etat.Contexte == nullptr) return;
  TFicheAffichageInfosProfesseurIdent* f = FicheAffichageInfosProfesseurIdent();
  TZoKPanel* panneau = f->PanelInfosProfesseurIdent;
  // The state is read before hiding and put back at the end, so a refresh never shows a panel that
  // was hidden. isVisibleTo ignores whether the host itself is on screen.
  const bool visible = panneau->isVisibleTo(panneau->parentWidget());
  panneau->hide();
  const std::size_t n = etat.Contexte->ProfesseursSelectionnes().size();
  // One teacher and several take different displays. With an empty selection neither runs, and the
  // panel keeps its contents.
  if (n == 1)
    f->AfficherUnProfesseur();
  else if (n > 1)
    f->AfficherPlusieursProfesseurs();
  panneau->setVisible(visible);
}

void ReinitialiserFicheIdentProfesseur() {
  TEtatFicheIdent& etat = fidEtat();
  if (!etat.Hebergee || etat.Contexte == nullptr) return;
  // The list is brought up to date before the sheet, which then reads the selection from the
  // context.
  etat.Contexte->ActualiserListe(false);
  ActualiserFicheIdentProfesseur();
}

}  // namespace brevanor
