/*
 * Builds the form on which a guardian's identity is edited and runs it in a dialog until the user
 * cancels or a save succeeds. ChargerResponsable gives the frame the caller's copy: it makes a new
 * model, fills the lists, lets the model decide which rows exist, and then shows the values. Input
 * goes the other way through LireControles, which gathers the controls into one structure for the
 * model, and Fermer has the model save it. Filling controls from code would look like typing, so
 * the code raises the shared flag EnAffichage meanwhile, and change reports and focus tests are
 * skipped while it is up.
 */
#include "ui/sheets/students/CadreIdentiteResponsable.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIntValidator>
#include <QLineEdit>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/sheets/students/UtilitairesResponsable.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cerCivilite{"FicheZOK_EditionIdentiteResponsable_RS_Civilite", "Civilité :"};
// The star here and in the first names caption refers to the legend "(*) Saisie Obligatoire" at
// the foot of the form, so the three texts have to change together.
constexpr TChaineDeRessource RS_cerNom{"FicheZOK_EditionIdentiteResponsable_RS_Nom", "* Nom :"};
constexpr TChaineDeRessource RS_cerHintNom{"FicheZOK_EditionIdentiteResponsable_RS_HintNom",
                                           "Recopie le nom de l'autre responsable de cet élève."};
constexpr TChaineDeRessource RS_cerPrenoms{"FicheZOK_EditionIdentiteResponsable_RS_Prenoms", "* Prénom :"};
constexpr TChaineDeRessource RS_cerProfession{"FicheZOK_EditionIdentiteResponsable_RS_Profession", "Profession :"};
constexpr TChaineDeRessource RS_cerSituation{"FicheZOK_EditionIdentiteResponsable_RS_Situation",
                                             "Situation professionnelle :"};
constexpr TChaineDeRessource RS_cerEnfants{"FicheZOK_EditionIdentiteResponsable_RS_Enfants", "Enfants à charge"};
constexpr TChaineDeRessource RS_cerEnfants2{"FicheZOK_EditionIdentiteResponsable_RS_Enfants2",
                                            "Enfants scolarisés dans le second degré"};
constexpr TChaineDeRessource RS_cerHintAdresse{"FicheZOK_EditionIdentiteResponsable_RS_HintAdresse",
                                               "Recopie l'adresse de l'autre responsable de cet élève."};
constexpr TChaineDeRessource RS_cerMasque{"FicheZOK_EditionIdentiteResponsable_RS_Masque", "!99 99 99 99 99 99;0;-"};
constexpr TChaineDeRessource RS_cerEmail{"FicheZOK_EditionIdentiteResponsable_RS_Email", "Email :"};
constexpr TChaineDeRessource RS_cerLien{"FicheZOK_EditionIdentiteResponsable_RS_Lien", "Lien de parenté avec l'élève :"};
constexpr TChaineDeRessource RS_cerDestinataire{"FicheZOK_EditionIdentiteResponsable_RS_Destinataire",
                                                "Destinataire des courriers liés aux rencontres"};
constexpr TChaineDeRessource RS_cerSeparees{"FicheZOK_EditionIdentiteResponsable_RS_Separees", "Rencontres séparées"};
constexpr TChaineDeRessource RS_cerObligatoire{"FicheZOK_EditionIdentiteResponsable_RS_Obligatoire",
                                               "(*) Saisie Obligatoire"};
constexpr TChaineDeRessource RS_cerHintObligatoire{
    "FicheZOK_EditionIdentiteResponsable_RS_HintObligatoire",
    "Vous devez saisir au moins le nom et le prénom du responsable pour pouvoir valider les changements."};

// Pixels. A row is cerHauteur high and the gap below it is cerLigne - cerHauteur, that is 24 - 19
// = 5. cerLibelle is the x at which the input controls start inside a row; captions stop 4 pixels
// before it.
constexpr int cerMarge = 8, cerLibelle = 236, cerLigne = 24, cerHauteur = 19, cerBouton = 20;

constexpr TChaineDeRessource RS_cerIdentification{"FicheZOK_EditionIdentiteResponsable_RS_Identification",
                                                  "Identification du responsable"};

// Both helpers read the bytes as UTF-8, as QString::fromStdString does. The reading methods go
// back with toStdString, so accents survive the round trip.
QString cerTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }
QString cerQ(const std::string& s) { return QString::fromStdString(s); }

// The plain chooser of the homonyms: each one's civility, name and first names with its first
// address line; the guardian of the item chosen, 0 when none was.
std::uint32_t cerChoisirHomonyme(TNetBase* base, const std::string&, const std::string&, std::uint32_t,
                                 const std::vector<std::uint32_t>& homonymes) {
  // One text per homonym, in the order of homonymes: the index picked in the list is used directly
  // as an index into that vector. An article that can't be read still gets its entry, without the
  // address, because skipping it would shift the ones after it.
  std::vector<QString> textes;
  for (const std::uint32_t n : homonymes) {
    TypeResponsable a;
    const bool lu = TAccesResponsables::LireArticle(base, n, a);
    textes.push_back(cerQ(TAccesResponsables::GetNomComplet(base, n) +
                          (lu && a.Adresse1.Longueur > 0 ? " - " + LireTexteCourt(&a.Adresse1) : std::string())));
  }
  // The chooser is anchored on the active window, converted to screen coordinates, or on an empty
  // rectangle when the application has no active window.
  QWidget* actif = QApplication::activeWindow();
  const TRect ancre = actif != nullptr ? DepuisQRect(QRect(actif->mapToGlobal(QPoint(0, 0)), actif->size()))
                                       : TRect{0, 0, 0, 0};
  const int item = TSaisie().ChoisirEnum(cerTexte(RS_cerIdentification), textes, 0, -1, ancre);
  // An index outside the list counts as no choice. With homonymes = {12, 40}, item 1 gives 40,
  // while -1 or 2 gives 0.
  return item >= 0 && item < static_cast<int>(homonymes.size()) ? homonymes[static_cast<std::size_t>(item)] : 0;
}

}  // namespace

// The model is created at once on a null base so that EtatValidation and ModeleCadre have an
// object to refer to before anything is loaded. Displaying needs more: Afficher dereferences
// Modele->Infos, so it has to wait for ChargerResponsable.
TCadreEditIdentiteResponsable::TCadreEditIdentiteResponsable(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleIdentiteResponsable>(nullptr)) {
  // Fills the slot only when it is empty: a chooser installed before the first frame is built
  // stays in place, and later frames leave the current one alone.
  if (!IdentificationResponsable()) DefinirIdentificationResponsable(&cerChoisirHomonyme);
  FormCreate();
}

TCadreEditIdentiteResponsable::~TCadreEditIdentiteResponsable() = default;

// Creates the controls once, with their place inside their row; the rows themselves are placed by
// Disposer, once the model has said which are shown. The signals are connected last, after the
// initial texts and validators are set.
void TCadreEditIdentiteResponsable::FormCreate() {
  setObjectName("TCadreEditIdentiteResponsable");
  resize(Largeur, Hauteur);
  const auto panneau = [this](const char* nom) {
    auto* p = new TZoKCustomPanel(this);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const TChaineDeRessource& texte) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->setText(cerTexte(texte));
    l->setGeometry(0, 2, cerLibelle - 4, cerHauteur - 2);
    return l;
  };
  const auto combo = [](QWidget* parent, const char* nom, int x, int largeur) {
    auto* c = new TBVbsSkinComboBox(parent);
    c->setObjectName(nom);
    c->setGeometry(x, 0, largeur, cerHauteur);
    return c;
  };
  const auto edition = [](QWidget* parent, const char* nom, int x, int caracteres) {
    auto* e = new TBVbsSkinEdit(parent);
    e->setObjectName(nom);
    e->setMaxLength(caracteres);
    // Wide enough for the maximum count of capital A in the control's font, plus 6 pixels. If an A
    // is 8 pixels wide, a limit of 3 characters gives 8 * 3 + 6 = 30.
    const int largeur = QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('A')) * caracteres + 6;
    e->setGeometry(x, 0, largeur, cerHauteur);
    return e;
  };
  const auto bouton = [](QWidget* parent, const char* nom, int x) {
    auto* b = new TBVbsSkinButton(parent);
    b->setObjectName(nom);
    b->setGeometry(x, 0, cerBouton, cerHauteur);
    // Clicking the button leaves the focus in the field being typed in, so the click causes no
    // focus-out test and no editingFinished. The click handlers therefore can't count on the field
    // having been left, and read the controls themselves.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  PanelCivilite = panneau("PanelCivilite");
  LabelCivilite = libelle(PanelCivilite, "LabelCivilite", RS_cerCivilite);
  ComboBoxCivilite = combo(PanelCivilite, "ComboBoxCivilite", cerLibelle, 80);

  PanelNom = panneau("PanelNom");
  LabelNomResp = libelle(PanelNom, "LabelNomResp", RS_cerNom);
  ChampEditNom = edition(PanelNom, "ChampEditNom", cerLibelle, TModeleIdentiteResponsable::LargeurNom);
  // Sits at the same place as ChampEditNom. AjusterLignes shows one or the other, and the first
  // names have the same pair.
  ComboBoxNom = combo(PanelNom, "ComboBoxNom", cerLibelle, ChampEditNom->width() + 18);
  // Has to precede the next line: a combo box that isn't editable has no line edit, and lineEdit()
  // would return null.
  ComboBoxNom->setEditable(true);
  ComboBoxNom->lineEdit()->setMaxLength(TModeleIdentiteResponsable::LargeurNom);
  BoutonImporterNom = bouton(PanelNom, "BoutonImporterNom", ComboBoxNom->geometry().right() + 5);
  BoutonImporterNom->SetCaption(">");
  BoutonImporterNom->setToolTip(cerTexte(RS_cerHintNom));

  PanelPrenoms = panneau("PanelPrenoms");
  LabelPrenoms = libelle(PanelPrenoms, "LabelPrenoms", RS_cerPrenoms);
  ChampEditPrenoms = edition(PanelPrenoms, "ChampEditPrenoms", cerLibelle, TModeleIdentiteResponsable::LargeurPrenoms);
  ComboBoxPrenoms = combo(PanelPrenoms, "ComboBoxPrenoms", cerLibelle, ChampEditPrenoms->width() + 18);
  ComboBoxPrenoms->setEditable(true);
  ComboBoxPrenoms->lineEdit()->setMaxLength(TModeleIdentiteResponsable::LargeurPrenoms);

  const int largeurListe = 220;
  PanelProfession = panneau("PanelProfession");
  LabelProfession = libelle(PanelProfession, "LabelProfession", RS_cerProfession);
  ComboBoxProfession = combo(PanelProfession, "ComboBoxProfession", cerLibelle, largeurListe);
  BtnProfession = bouton(PanelProfession, "BtnProfession", cerLibelle + largeurListe + 4);
  PanelSituation = panneau("PanelSituation");
  LabelSituation = libelle(PanelSituation, "LabelSituation", RS_cerSituation);
  ComboBoxSituation = combo(PanelSituation, "ComboBoxSituation", cerLibelle, largeurListe);
  BtnSituation = bouton(PanelSituation, "BtnSituation", cerLibelle + largeurListe + 4);

  PanelEnfantsACharge = panneau("PanelEnfantsACharge");
  LabelEnfantsACharge = libelle(PanelEnfantsACharge, "LabelEnfantsACharge", RS_cerEnfants);
  // A line edit in spite of its name, like ZoKPanelEnfants2deg below; its text is converted to a
  // number in LireControles.
  ZoKPanelEnfantsACharge = edition(PanelEnfantsACharge, "ZoKPanelEnfantsACharge", cerLibelle, 3);
  PanelEnfants2deg = panneau("PanelEnfants2deg");
  LabelEnfants2deg = libelle(PanelEnfants2deg, "LabelEnfants2deg", RS_cerEnfants2);
  ZoKPanelEnfants2deg = edition(PanelEnfants2deg, "ZoKPanelEnfants2deg", cerLibelle, 3);
  // Whole numbers only: nothing else can be typed.
  for (TBVbsSkinEdit* e : {ZoKPanelEnfantsACharge, ZoKPanelEnfants2deg}) e->setValidator(new QIntValidator(0, 99, e));

  PanelAdresse = new TBVSkinPanelAdresseEdition(this);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetNbCaracteresAdresse(TModeleIdentiteResponsable::LargeurAdresse);
  PanelAdresse->SetNbCaracteresCodePostal(TModeleIdentiteResponsable::LargeurCodePostal);
  // The address panel is given a pointer to this image, not the image itself, which is why it is a
  // member: a local would be gone as soon as FormCreate returned.
  ImageTroisPoints = ImageParNom("Btn3Points");
  PanelAdresse->DefinirImageBoutons(&ImageTroisPoints);
  BoutonImporterAdresse = bouton(this, "BoutonImporterAdresse", 0);
  BoutonImporterAdresse->SetCaption(">");
  BoutonImporterAdresse->setToolTip(cerTexte(RS_cerHintAdresse));

  PanelTelephone = new TBVSkinPanelTelephonesEdition(this);
  PanelTelephone->setObjectName("PanelTelephone");
  PanelTelephone->SetMaskEdit(cerTexte(RS_cerMasque));
  PanelTelephone->SetAutoSize(true);
  PanelTelephone->setFocusPolicy(Qt::NoFocus);

  PanelMail = panneau("PanelMail");
  LabelEmail = libelle(PanelMail, "LabelEmail", RS_cerEmail);
  ChampEditEmail = edition(PanelMail, "ChampEditEmail", cerLibelle, TModeleIdentiteResponsable::LargeurEmail);
  // The width computed from the character limit is capped at 640 - 236 - 2 * 8 = 388 pixels.
  // Starting at 236, the field then ends at 624, the exact width Disposer gives to the row's
  // panel; anything wider would be cut off.
  ChampEditEmail->resize(std::min(ChampEditEmail->width(), Largeur - cerLibelle - 2 * cerMarge), cerHauteur);

  PanelLienParente = panneau("PanelLienParente");
  LabelLienParente = libelle(PanelLienParente, "LabelLienParente", RS_cerLien);
  ComboBoxLienParente = combo(PanelLienParente, "ComboBoxLienParente", cerLibelle, largeurListe);
  BtnLienParente = bouton(PanelLienParente, "BtnLienParente", cerLibelle + largeurListe + 4);

  PanelRencontres = panneau("PanelRencontres");
  CheckBoxDestinataire = new TBVSkinCheckBox(PanelRencontres);
  CheckBoxDestinataire->setObjectName("CheckBoxDestinataire");
  CheckBoxDestinataire->SetCaption(cerTexte(RS_cerDestinataire));
  CheckBoxDestinataire->setGeometry(0, 0, 300, cerHauteur);
  CheckBoxRencontresSeparees = new TBVSkinCheckBox(PanelRencontres);
  CheckBoxRencontresSeparees->setObjectName("CheckBoxRencontresSeparees");
  CheckBoxRencontresSeparees->SetCaption(cerTexte(RS_cerSeparees));
  CheckBoxRencontresSeparees->setGeometry(310, 0, 200, cerHauteur);

  LabelSaisieObligatoire = new TBVLabel(this);
  LabelSaisieObligatoire->setObjectName("LabelSaisieObligatoire");
  LabelSaisieObligatoire->setText(cerTexte(RS_cerObligatoire));
  LabelSaisieObligatoire->setToolTip(cerTexte(RS_cerHintObligatoire));

  for (TBVbsSkinButton* b : {BtnLienParente, BtnProfession, BtnSituation}) b->SetGlyph(ImageParNom("Btn3Points"));

  // The tab order.
  QWidget* ordre[] = {ComboBoxCivilite,    ChampEditNom,         ComboBoxNom,         ChampEditPrenoms,
                      ComboBoxPrenoms,     ComboBoxProfession,   ComboBoxSituation,   ZoKPanelEnfantsACharge,
                      ZoKPanelEnfants2deg, PanelAdresse,         ChampEditEmail,      ComboBoxLienParente,
                      CheckBoxDestinataire, CheckBoxRencontresSeparees};
  // Links the controls pair by pair, from first to last, so the array order is the tab order. The
  // bound i + 1 keeps the second index inside the array: 14 controls make 13 links.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i], ordre[i + 1]);

  // The changes.
  const auto changement = [this] {
    // Refilling a combo box or selecting an item from code emits the same signals as a user's
    // choice. Without this test, merely showing a guardian would mark it as changed.
    if (!EnAffichage) SurChangement();
  };
  for (TBVbsSkinComboBox* c : {ComboBoxCivilite, ComboBoxProfession, ComboBoxSituation, ComboBoxLienParente})
    QObject::connect(c, &QComboBox::currentIndexChanged, this, [changement](int) { changement(); });
  for (TBVbsSkinComboBox* c : {ComboBoxNom, ComboBoxPrenoms})
    QObject::connect(c, &QComboBox::editTextChanged, this, [changement](const QString&) { changement(); });
  // textEdited is emitted for typing and not for setText, unlike the combo box signals above,
  // which also fire when code changes the text or the index.
  for (TBVbsSkinEdit* e : {ChampEditNom, ChampEditPrenoms, ChampEditEmail})
    QObject::connect(e, &QLineEdit::textEdited, this, [changement](const QString&) { changement(); });
  // Leaving either children count is a change (the second one too, so that it alone can be saved).
  for (TBVbsSkinEdit* e : {ZoKPanelEnfantsACharge, ZoKPanelEnfants2deg})
    QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, changement] {
      // setText clears the modified mark and typing sets it, so passing through the field without
      // typing reports nothing.
      if (e->isModified()) changement();
    });
  CheckBoxDestinataire->OnClick = [changement](QWidget*) { changement(); };
  CheckBoxRencontresSeparees->OnClick = [changement](QWidget*) { changement(); };
  PanelTelephone->TelephoneDuGenreChanged = [changement](TypeGenreTelephone, const std::string&) { changement(); };
  PanelTelephone->SMSChanged = [changement](bool) { changement(); };
  PanelAdresse->SurIemeAdresseChanged = [changement](std::uint32_t, const std::string&) { changement(); };
  PanelAdresse->SurCodePostalChanged = [changement](const std::string&) { changement(); };
  PanelAdresse->SurNumeroVilleChanged = [changement](std::uint32_t) { changement(); };
  PanelAdresse->SurNumeroPaysChanged = [changement](std::uint32_t) { changement(); };
  BoutonImporterNom->OnClick = [this](QWidget*) { BoutonImporterNomClick(); };
  BoutonImporterAdresse->OnClick = [this](QWidget*) { BoutonImporterAdresseClick(); };
  BtnProfession->OnClick = [this](QWidget*) { BtnProfessionClick(); };
  BtnSituation->OnClick = [this](QWidget*) { BtnSituationClick(); };
  BtnLienParente->OnClick = [this](QWidget*) { BtnLienParenteClick(); };
  // Leaving the identity's controls tests it; entering the first names proposes the homonyms.
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxCivilite, ChampEditNom, ComboBoxNom, ComboBoxNom->lineEdit(),
                                                    ChampEditPrenoms, ComboBoxPrenoms, ComboBoxPrenoms->lineEdit()})
    w->installEventFilter(this);
}

// Watches the identity fields without replacing their own handling: the event goes on to the base
// class in every case. When the user moves from the name to the first names, the focus-out comes
// first, so the identity is tested before homonyms are proposed. Of the watched controls, only
// ChampEditPrenoms starts a proposal; entering ComboBoxPrenoms does not.
bool TCadreEditIdentiteResponsable::eventFilter(QObject* objet, QEvent* evenement) {
  if (!EnAffichage && evenement->type() == QEvent::FocusOut)
    ProtegerGestionnaire([this] { TesterEnModifSiLeRespExiste(); });
  else if (!EnAffichage && evenement->type() == QEvent::FocusIn && objet == ChampEditPrenoms)
    ProtegerGestionnaire([this] { ProposerResponsable(); });
  return TBVSkinFrame::eventFilter(objet, evenement);
}

void TCadreEditIdentiteResponsable::ChargerResponsable(TInfosAffResp* infos, bool copie) {
  Base = infos != nullptr ? infos->Base : nullptr;
  // The validation state lives in the model, which is replaced here, so its content is moved into
  // the new one. A reference obtained from EtatValidation before this call would refer to the
  // destroyed model; it has to be taken afterwards, as EditerIdentiteResponsable does.
  TEtatValidation etat = std::move(Modele->Validation);
  Modele = std::make_unique<TModeleIdentiteResponsable>(Base);
  Modele->Validation = std::move(etat);
  // The previous value is saved and put back rather than set to false. Should such sections be
  // nested, the inner one then restores true and the outer one stays protected to its end.
  const bool garde = std::exchange(EnAffichage, true);
  TUtilAffCivilite::Remplir(ComboBoxCivilite, Base);
  TUtilAffCivilite::Selectionner(ComboBoxCivilite, CiviliteVide(Base));
  TUtilitaireAffichageProfession::Remplir(ComboBoxProfession, Base);
  TUtilitaireAffichageSituation::Remplir(ComboBoxSituation, Base);
  TUtilitaireAffichageLienParente::Remplir(ComboBoxLienParente, Base);
  IServicesFichesResponsables& services = ServicesFichesResponsables();
  PanelTelephone->SetGestionSMS(services.GestionSMS());
  // The lambdas below capture this pointer by value and not the frame, so they keep to the base of
  // this load. Each load installs them again for its own base.
  TNetBase* base = Base;
  PanelAdresse->NumeroPaysEnPays = [base](std::uint32_t n) { return TUtilitairesAdresse::NumeroPaysEnPays(base, n); };
  PanelAdresse->PaysEnNumeroPays = [base](const std::string& nom) {
    return TUtilitairesAdresse::PaysEnNumeroPays(base, nom);
  };
  PanelAdresse->NumeroVilleEnVille = [base](std::uint32_t n) { return TVille::GetLibelle(base, n); };
  // The list editor is asked for when the button is used, not captured here, so the service in
  // place at that moment is the one called.
  PanelAdresse->SurChoixVille = [base](adresses::TListeTextesNumeros& liste, std::string& texte) {
    TUtilitairesAdresse::ChoisirVille(base, ServicesFichesResponsables().EditeurListes(), liste, texte);
  };
  PanelAdresse->SurChoixPays = [base](adresses::TListeTextesNumeros& liste, std::string& texte) {
    TUtilitairesAdresse::ChoisirPays(base, ServicesFichesResponsables().EditeurListes(), liste, texte);
  };
  EnAffichage = garde;
  Modele->Charger(infos, copie);
  // The order matters: the rows depend on what Charger has just read, and refilling the name lists
  // empties their text, so the values can only be shown afterwards.
  AjusterLignes(false);
  Afficher();
  // In consultation nothing is edited.
  const bool actif = !ConsultationCadres();
  // Runs after AjusterLignes, which sets the copy buttons from CopiesActives and would otherwise
  // enable them again. The loop only ever disables, so outside consultation that choice stands.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ComboBoxCivilite, ChampEditNom, ComboBoxNom, BoutonImporterNom, ChampEditPrenoms, ComboBoxPrenoms,
           ComboBoxProfession, BtnProfession, ComboBoxSituation, BtnSituation, ZoKPanelEnfantsACharge,
           ZoKPanelEnfants2deg, PanelAdresse, BoutonImporterAdresse, PanelTelephone, ChampEditEmail,
           ComboBoxLienParente, BtnLienParente, CheckBoxDestinataire, CheckBoxRencontresSeparees})
    if (!actif) w->setEnabled(false);
}

// The model decides which rows and which kind of control apply; this method carries the decision
// over to the widgets. It can erase text in the two lists, so its callers follow it with Afficher.
void TCadreEditIdentiteResponsable::AjusterLignes(bool prenoms) {
  Modele->AjusterLignes(prenoms);
  const TLignesResponsable& l = Modele->Lignes;
  // Also covers the focus events that Qt sends when a field holding the focus is hidden; otherwise
  // swapping an edit for its list could start an identity test halfway through.
  const bool garde = std::exchange(EnAffichage, true);
  const auto remplir = [](TBVbsSkinComboBox* c, const std::vector<std::string>& textes) {
    c->clear();
    for (const std::string& t : textes) c->addItem(cerQ(t));
    // Adding the first item to an empty combo box selects it. Without this reset, the first
    // proposed name would look as if it had been entered.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  };
  ComboBoxNom->setVisible(l.NomEnListe);
  ChampEditNom->setVisible(!l.NomEnListe);
  if (l.NomEnListe) remplir(ComboBoxNom, Modele->ChoixNoms);
  ComboBoxPrenoms->setVisible(l.PrenomsEnListe);
  ChampEditPrenoms->setVisible(!l.PrenomsEnListe);
  if (l.PrenomsEnListe) remplir(ComboBoxPrenoms, Modele->ChoixPrenoms);
  BoutonImporterNom->setVisible(l.AvecEleve);
  BoutonImporterAdresse->setVisible(l.AvecEleve);
  BoutonImporterNom->setEnabled(l.CopiesActives);
  BoutonImporterAdresse->setEnabled(l.CopiesActives);
  PanelLienParente->setVisible(l.AvecEleve);
  // The row needs a student and at least one of its two boxes. With a student, Destinataire false
  // and RencontresSeparees true, the row appears with the second box alone; with both false it
  // takes no room.
  PanelRencontres->setVisible(l.AvecEleve && (l.Destinataire || l.RencontresSeparees));
  CheckBoxDestinataire->setVisible(l.Destinataire);
  CheckBoxRencontresSeparees->setVisible(l.RencontresSeparees);
  PanelCivilite->setVisible(l.Civilite);
  EnAffichage = garde;
  Disposer();
}

// Stacks the rows from top to bottom, then fits the frame's height to them. It has to run after
// the visibilities are set, since a hidden row is skipped and the next one moves up into its
// place.
void TCadreEditIdentiteResponsable::Disposer() {
  // With the first two rows shown, they start at 8 and 8 + 19 + 5 = 32. If the civility row is
  // hidden, the name row starts at 8.
  int y = cerMarge;
  const auto ligne = [&](QWidget* w, int hauteur) {
    // isHidden and not isVisible: the first layout is done before the dialog is run, when no child
    // is visible yet, though only some have been hidden on purpose.
    if (w->isHidden()) return;
    w->setGeometry(cerMarge, y, Largeur - 2 * cerMarge, hauteur);
    y += hauteur + (cerLigne - cerHauteur);
  };
  // The copy button right of the name control shown (a caption may have widened it).
  const QWidget* nom = ComboBoxNom->isHidden() ? static_cast<QWidget*>(ChampEditNom) : ComboBoxNom;
  BoutonImporterNom->setGeometry(nom->geometry().right() + 5, 0, cerBouton, cerHauteur);
  for (QWidget* w : std::initializer_list<QWidget*>{PanelCivilite, PanelNom, PanelPrenoms, PanelProfession,
                                                    PanelSituation, PanelEnfantsACharge, PanelEnfants2deg})
    ligne(w, cerHauteur);
  const QSize adresse = PanelAdresse->sizeHint();
  PanelAdresse->setGeometry(cerMarge, y, adresse.width(), adresse.height());
  // This button is a child of the frame, so it needs y, whereas BoutonImporterNom lies inside its
  // row's panel and stays at 0.
  BoutonImporterAdresse->setGeometry(cerMarge + adresse.width() + 4, y, cerBouton, cerHauteur);
  y += adresse.height() + cerMarge;
  PanelTelephone->move(cerMarge, y);
  // The panel has to take its final size before its height is read on the next line, which also
  // reserves at least one row's height for it.
  PanelTelephone->adjustSize();
  y += std::max(PanelTelephone->height(), cerHauteur) + cerMarge;
  ligne(PanelMail, cerHauteur);
  ligne(PanelLienParente, cerHauteur);
  ligne(PanelRencontres, cerHauteur);
  LabelSaisieObligatoire->setGeometry(cerMarge, y, 300, cerHauteur - 2);
  y += cerHauteur;
  resize(Largeur, y + cerMarge);
}

// Writes the model's copy into the controls and overwrites what they held. Handlers that call it
// in the middle of an edit first run LireControles, or the values not yet read would be lost.
void TCadreEditIdentiteResponsable::Afficher() {
  const TInfosAffResp& i = *Modele->Infos;
  const bool garde = std::exchange(EnAffichage, true);
  TUtilAffCivilite::Selectionner(ComboBoxCivilite, i.GetNumeroCivilite());
  if (Modele->Lignes.NomEnListe) ComboBoxNom->setEditText(cerQ(i.GetNom()));
  else ChampEditNom->setText(cerQ(i.GetNom()));
  if (Modele->Lignes.PrenomsEnListe) ComboBoxPrenoms->setEditText(cerQ(i.GetPrenoms()));
  else ChampEditPrenoms->setText(cerQ(i.GetPrenoms()));
  TUtilitaireAffichageProfession::Selectionner(ComboBoxProfession, i.GetNumeroProfession());
  TUtilitaireAffichageSituation::Selectionner(ComboBoxSituation, i.GetNumeroSituation());
  PanelAdresse->Vider();
  const std::string lignes[] = {i.GetAdresse1(), i.GetAdresse2(), i.GetAdresse3(), i.GetAdresse4()};
  for (std::uint32_t k = 0; k < 4; ++k) PanelAdresse->SetIemeAdresse(k + 1, lignes[k]);
  PanelAdresse->SetCodePostal(i.GetCodePostal());
  TListeGenre villes, pays;
  TUtilitairesAdresse::RemplirVilles(Base, villes, false, true);
  TUtilitairesAdresse::RemplirPays(Base, pays);
  PanelAdresse->SetListeVilles(villes);
  PanelAdresse->SetListePays(pays);
  PanelAdresse->SetNumeroPays(i.GetNumeroPays());
  PanelAdresse->SetNumeroVille(i.GetNumeroVille());
  PanelTelephone->SetFixe(cerQ(i.GetTelephone()));
  PanelTelephone->SetPortable(cerQ(i.GetTelephonePortable()));
  PanelTelephone->SetBureau(cerQ(i.GetAutreTelephone()));
  PanelTelephone->SetAccepteSMS(i.GetAvecSMS());
  ChampEditEmail->setText(cerQ(i.GetEmail()));
  ZoKPanelEnfantsACharge->setText(QString::number(i.GetNbEnfantsACharge()));
  ZoKPanelEnfants2deg->setText(QString::number(i.GetNbEnfantsACharge2ndDeg()));
  // Without a link to a student, the kinship and the two meeting boxes have no value to show and
  // are left untouched.
  if (i.LieAEleve) {
    TUtilitaireAffichageLienParente::Selectionner(ComboBoxLienParente, i.GetLienParente());
    CheckBoxDestinataire->SetEtat(i.GetConvoque() ? cbChecked : cbUnchecked);
    CheckBoxRencontresSeparees->SetEtat(i.GetRencontresSeparees() ? cbChecked : cbUnchecked);
  }
  EnAffichage = garde;
}

// Reads whichever control is in use according to Modele->Lignes.NomEnListe, the same flag
// AjusterLignes and Afficher follow. PrenomsSaisis does likewise for the first names.
std::string TCadreEditIdentiteResponsable::NomSaisi() const {
  return (Modele->Lignes.NomEnListe ? ComboBoxNom->currentText() : ChampEditNom->text()).toStdString();
}

std::string TCadreEditIdentiteResponsable::PrenomsSaisis() const {
  return (Modele->Lignes.PrenomsEnListe ? ComboBoxPrenoms->currentText() : ChampEditPrenoms->text()).toStdString();
}

std::uint32_t TCadreEditIdentiteResponsable::CiviliteChoisie() const {
  return TUtilAffCivilite::Selection(ComboBoxCivilite, Base);
}

void TCadreEditIdentiteResponsable::LireControles() {
  TSaisieResponsable s;
  // No item selected reads as the first one.
  s.Civilite = ComboBoxCivilite->currentIndex() < 0 ? TUtilAffCivilite::ObjetDeLigne(ComboBoxCivilite, 0, Base)
                                                    : CiviliteChoisie();
  s.Nom = NomSaisi();
  s.Prenoms = PrenomsSaisis();
  s.Profession = TUtilitaireAffichageProfession::Selection(ComboBoxProfession, Base);
  s.Situation = TUtilitaireAffichageSituation::Selection(ComboBoxSituation, Base);
  // toInt returns 0 for an empty text, so an emptied count is read as no children.
  s.EnfantsACharge = ZoKPanelEnfantsACharge->text().toInt();
  s.Enfants2ndDegre = ZoKPanelEnfants2deg->text().toInt();
  for (std::uint32_t k = 0; k < 4; ++k) s.Adresse[k] = PanelAdresse->IemeAdresse(k + 1);
  s.CodePostal = PanelAdresse->CodePostal();
  s.Ville = PanelAdresse->NumeroVille();
  s.Pays = PanelAdresse->NumeroPays();
  s.Telephone = PanelTelephone->Fixe().toStdString();
  s.Portable = PanelTelephone->Portable().toStdString();
  s.Bureau = PanelTelephone->Bureau().toStdString();
  s.AvecSMS = PanelTelephone->AccepteSMS();
  s.Email = ChampEditEmail->text().toStdString();
  s.LienParente = TUtilitaireAffichageLienParente::Selection(ComboBoxLienParente, Base);
  s.Destinataire = CheckBoxDestinataire->Checked();
  s.RencontresSeparees = CheckBoxRencontresSeparees->Checked();
  Modele->LireControles(s);
}

bool TCadreEditIdentiteResponsable::Fermer(bool valide) {
  // On a cancel the controls aren't read and nothing is saved here; taking back what was written
  // to the base is left to the transaction in EditerIdentiteResponsable.
  if (!valide) return true;
  LireControles();
  return Modele->Enregistrer();
}

void TCadreEditIdentiteResponsable::SurChangement() { Modele->SurChangement(); }

// Passes what is on screen now, because the model's copy may be older than the typing. The result
// is deliberately dropped.
void TCadreEditIdentiteResponsable::TesterEnModifSiLeRespExiste() {
  (void)Modele->TesterIdentite(NomSaisi(), PrenomsSaisis(), PanelAdresse->IemeAdresse(1), CiviliteChoisie());
}

void TCadreEditIdentiteResponsable::ProposerResponsable() {
  // Homonyms are only looked for when the guardian is new and a name has been entered; otherwise
  // entering the first names does nothing.
  if (!Modele->Infos->EstNouveau() || NomSaisi().empty()) return;
  // What was typed elsewhere is kept through the display that follows.
  LireControles();
  if (!Modele->ProposerResponsable(NomSaisi(), PrenomsSaisis(), CiviliteChoisie())) return;
  // Hands back the list choice that the model holds after the proposal, where ChargerResponsable
  // passes false.
  AjusterLignes(Modele->Lignes.PrenomsEnListe);
  Afficher();
  // The edit that had the focus has just been hidden, so its replacement takes it. This doesn't
  // start a second proposal, since the event filter reacts to ChampEditPrenoms alone.
  if (Modele->Lignes.PrenomsEnListe) ComboBoxPrenoms->setFocus(Qt::OtherFocusReason);
}

void TCadreEditIdentiteResponsable::BoutonImporterNomClick() {
  LireControles();
  Modele->ImporterNom();
  // Has to be called explicitly: Afficher writes the imported name with EnAffichage raised, so the
  // controls report no change. The address button does the same after its display.
  SurChangement();
  Afficher();
}

void TCadreEditIdentiteResponsable::BoutonImporterAdresseClick() {
  LireControles();
  Modele->ImporterAdresse();
  Afficher();
  SurChangement();
}

// Shared by the three reference buttons. genre 0 stands for the professions, 1 for the situations,
// and any other value for the kinships, so cle and combo have to belong to the same list as genre.
void TCadreEditIdentiteResponsable::EditerReference(const char* cle, TBVbsSkinComboBox* combo, int genre) {
  IEditeurListeReference* editeur = ServicesFichesResponsables().EditeurListes();
  std::uint32_t choisi = 0;
  bool valide = false;
  {
    const TDescriptionReferenceResponsable& d =
        genre == 0 ? ReferenceProfession : genre == 1 ? ReferenceSituation : ReferenceLienParente;
    // garde exists only while the editor is open: the block ends before the model and the combo
    // box are updated.
    const TPositionGardee garde(d.Table(Base));
    // Evaluated from left to right: with no editor, a refused edit or a choice of 0, valide is
    // false and the method returns before touching the model or the controls.
    valide = editeur != nullptr && editeur->Editer(cle, choisi) && choisi != 0;
  }
  if (!valide) return;
  // Comes before the choice is stored, because it reads the combo box's old selection; run
  // afterwards, it would hand that old value to the model over the new one.
  LireControles();
  if (genre == 0) Modele->ChoisirProfession(choisi);
  else if (genre == 1) Modele->ChoisirSituation(choisi);
  else Modele->ChoisirLienParente(choisi);
  const bool garde = std::exchange(EnAffichage, true);
  // The editor may have changed the list itself, so it is filled again. The selection is then set
  // from the model by Afficher.
  if (genre == 0) TUtilitaireAffichageProfession::Remplir(combo, Base);
  else if (genre == 1) TUtilitaireAffichageSituation::Remplir(combo, Base);
  else TUtilitaireAffichageLienParente::Remplir(combo, Base);
  EnAffichage = garde;
  Afficher();
  SurChangement();
}

void TCadreEditIdentiteResponsable::BtnProfessionClick() { EditerReference(CleEditeurProfessions, ComboBoxProfession, 0); }
void TCadreEditIdentiteResponsable::BtnSituationClick() { EditerReference(CleEditeurSituations, ComboBoxSituation, 1); }
void TCadreEditIdentiteResponsable::BtnLienParenteClick() { EditerReference(CleEditeurLiens, ComboBoxLienParente, 2); }

int EditerIdentiteResponsable(TInfosAffResp* infos, bool copie) {
  if (infos == nullptr) return 0;
  // Declared before the dialog, so it is destroyed after it and spans everything done while the
  // dialog runs.
  TTransactionCadre transaction(infos->Base);
  TDialogueCadre dialogue(cerQ(TitreIdentiteResponsable(*infos)), &ClasseCadre<TCadreEditIdentiteResponsable>,
                          TCadreEditIdentiteResponsable::Largeur, TCadreEditIdentiteResponsable::Hauteur);
  auto* cadre = dynamic_cast<TCadreEditIdentiteResponsable*>(dialogue.Boite()->Cadre());
  if (cadre == nullptr) return 0;
  // Loading comes first for two reasons: it sets the frame's final height, which the dialog takes
  // next, and it replaces the model that holds the validation state connected just after.
  cadre->ChargerResponsable(infos, copie);
  dialogue.Boite()->SetClientHeight(cadre->height());
  dialogue.Brancher(cadre->EtatValidation());
  // A refused save goes round again with the same frame, so the typed values are still there to be
  // corrected. Both ways out return 0, so the result doesn't tell a save from a cancel.
  for (;;) {
    if (!dialogue.Executer()) {
      // Cancelled: what the dialog started (lists edited in the editors) is taken back.
      transaction.Annuler();
      return 0;
    }
    if (cadre->Fermer(true)) {
      (void)transaction.ValiderEtape();
      return 0;
    }
  }
}

}  // namespace brevanor
