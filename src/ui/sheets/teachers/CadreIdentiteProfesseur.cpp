/*
 * Builds the identity form in code and keeps it in step with an editing model. Loading a teacher
 * replaces the model, fills the lists, applies the settings and then shows the values. Text,
 * civility, date and place edits go into the model at once and are shown again from it, while the
 * address and phones stay in their panels until LireDonnees collects them. EnAffichage is raised
 * while the code itself writes to the controls, so that their change events are not taken for user
 * input. The dialog function at the end joins loading, reading back and sending.
 */
#include "ui/sheets/teachers/CadreIdentiteProfesseur.h"

#include <QDate>
#include <array>

#include "core/objects/Traduction.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "platform/Dates.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cieCivilite{"FicheZOK_EditionIdentiteProfesseur_RS_Civilite", "Civilité"};
constexpr TChaineDeRessource RS_cieNom{"FicheZOK_EditionIdentiteProfesseur_RS_Nom", "Nom"};
constexpr TChaineDeRessource RS_cieNomJeuneFille{"FicheZOK_EditionIdentiteProfesseur_RS_NomJeuneFille",
                                                 "Nom de jeune fille"};
constexpr TChaineDeRessource RS_ciePrenom{"FicheZOK_EditionIdentiteProfesseur_RS_Prenom", "Prénom"};
constexpr TChaineDeRessource RS_cieDateNaissance{"FicheZOK_EditionIdentiteProfesseur_RS_DateNaissance",
                                                 "Date de naissance"};
constexpr TChaineDeRessource RS_cieLieuNaissance{"FicheZOK_EditionIdentiteProfesseur_RS_LieuNaissance",
                                                 "Lieu de naissance"};
constexpr TChaineDeRessource RS_cieNumero{"FicheZOK_EditionIdentiteProfesseur_RS_Numero", "Numéro"};
constexpr TChaineDeRessource RS_cieEmail{"FicheZOK_EditionIdentiteProfesseur_RS_Email", "E-mail"};
constexpr TChaineDeRessource RS_cieMasqueTelephone{"FicheZOK_EditionIdentiteProfesseur_RS_MasqueTelephone",
                                                   "!99 99 99 99 99 99;0;-"};

// Rows are 24 pixels apart and controls 19 high, which leaves 5 pixels between them. Fields start
// at 8 + 112 = 120 and end at 120 + 220 = 340, so the right-hand column at 372 stands 32 pixels
// clear of them.
constexpr int cieMarge = 8, cieLibelle = 112, cieChamp = 220, cieLigne = 24, cieHauteur = 19, cieDroite = 372;

QString cieTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// Today's date goes through the platform encoder so that it is a double, like the birth date it is
// passed with to DateAffichee.
double cieAujourdhui() {
  const QDate d = QDate::currentDate();
  return platform::EncoderDate(d.year(), d.month(), d.day());
}

}  // namespace

// The model is first built on a null base, so Modele can be dereferenced by the handlers and
// accessors even before ChargerProfesseur replaces it.
TCadreEditIdentiteProfesseur::TCadreEditIdentiteProfesseur(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleIdentiteProfesseur>(nullptr)) {
  FormCreate();
}

TCadreEditIdentiteProfesseur::~TCadreEditIdentiteProfesseur() = default;

// Runs once, from the constructor, and needs neither a base nor a teacher. The widgets are
// children of PanelIdentite, itself a child of the frame, so Qt deletes them and the raw pointers
// own nothing.
void TCadreEditIdentiteProfesseur::FormCreate() {
  setObjectName("TCadreEditIdentiteProfesseur");
  resize(Largeur, Hauteur);
  PanelIdentite = new QWidget(this);
  PanelIdentite->setObjectName("PanelIdentite");
  PanelIdentite->setGeometry(0, 0, Largeur, Hauteur);
  const auto libelle = [this](const char* nom, const TChaineDeRessource& texte, int ligne) {
    auto* l = new TBVLabel(PanelIdentite);
    l->setObjectName(nom);
    l->setText(cieTexte(texte));
    l->setGeometry(cieMarge, cieMarge + ligne * cieLigne + 2, cieLibelle, cieHauteur - 2);
    return l;
  };
  const auto champ = [this](const char* nom, int ligne, int largeur) {
    auto* c = new TChampCadre(PanelIdentite);
    c->setObjectName(nom);
    c->setGeometry(cieMarge + cieLibelle, cieMarge + ligne * cieLigne, largeur, cieHauteur);
    return c;
  };
  LabelCiv = libelle("LabelCiv", RS_cieCivilite, 0);
  LabelNom = libelle("LabelNom", RS_cieNom, 1);
  LabelNomJeuneFille = libelle("LabelNomJeuneFille", RS_cieNomJeuneFille, 2);
  LabelPrenom = libelle("LabelPrenom", RS_ciePrenom, 3);
  LabelDateNaissance = libelle("LabelDateNaissance", RS_cieDateNaissance, 4);
  LabelLieuNaissance = libelle("LabelLieuNaissance", RS_cieLieuNaissance, 5);
  LabelNumeroINSEE = libelle("LabelNumeroINSEE", RS_cieNumero, 6);
  LabelEmail = libelle("LabelEmail", RS_cieEmail, 7);

  CBCivilite = new TBVbsSkinComboBox(PanelIdentite);
  CBCivilite->setObjectName("CBCivilite");
  CBCivilite->setGeometry(cieMarge + cieLibelle, cieMarge, 90, cieHauteur);
  ZoKPanelNom = champ("ZoKPanelNom", 1, cieChamp);
  ZoKPanelNomJeuneFille = champ("ZoKPanelNomJeuneFille", 2, cieChamp);
  ZoKPanelPrenom = champ("ZoKPanelPrenom", 3, cieChamp);
  PanelDateNaissance = new TBVbsSkinDateEdit(PanelIdentite);
  PanelDateNaissance->setObjectName("PanelDateNaissance");
  PanelDateNaissance->setGeometry(cieMarge + cieLibelle, cieMarge + 4 * cieLigne, 90, cieHauteur);
  CBLieuNaissance = new TBVbsSkinComboBox(PanelIdentite);
  CBLieuNaissance->setObjectName("CBLieuNaissance");
  CBLieuNaissance->setGeometry(cieMarge + cieLibelle, cieMarge + 5 * cieLigne, cieChamp - 24, cieHauteur);
  BtnLieuNaissance = new TBVbsSkinButton(PanelIdentite);
  BtnLieuNaissance->setObjectName("BtnLieuNaissance");
  // The button shares the field column with the list: the list covers 120 to 316 (220 - 24 = 196
  // wide) and the button 320 to 340, so its right edge lines up with the text fields.
  BtnLieuNaissance->setGeometry(cieMarge + cieLibelle + cieChamp - 20, cieMarge + 5 * cieLigne, 20, cieHauteur);
  BtnLieuNaissance->SetGlyph(ImageParNom("Btn3Points"));
  ZoKPanelNumeroINSEE = champ("ZoKPanelNumeroINSEE", 6, 110);
  ZokPanelEMail = champ("ZokPanelEMail", 7, cieChamp);

  PanelAdresse = new TBVSkinPanelAdresseEdition(PanelIdentite);
  PanelAdresse->setObjectName("PanelAdresse");
  // The limit of 32 matches the TTexteCourt<32> address lines of the copies that Afficher reads;
  // changing one means looking at the other.
  PanelAdresse->SetNbCaracteresAdresse(32);
  PanelAdresse->SetNbCaracteresCodePostal(5);
  PanelAdresse->setGeometry(QRect(QPoint(cieDroite, cieMarge), PanelAdresse->sizeHint()));
  Paneltelephone = new TBVSkinPanelTelephonesEdition(PanelIdentite);
  Paneltelephone->setObjectName("Paneltelephone");
  // The kinds of phone are passed as a bit set, each kind being the bit at the position of its
  // enum value.
  Paneltelephone->SetGenreTelephones(static_cast<TypeGenresTelephones>((1u << TGTFixe) | (1u << TGTPortable)));
  Paneltelephone->SetMaskEdit(cieTexte(RS_cieMasqueTelephone));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the margin. The
  // width is 708 - 372 - 8 = 328, which keeps the same margin on the right.
  Paneltelephone->setGeometry(cieDroite, PanelAdresse->geometry().bottom() + 1 + cieMarge, Largeur - cieDroite - cieMarge, 70);

  // The tab order of the panel.
  QWidget* ordre[] = {CBCivilite,          ZoKPanelNomJeuneFille, ZoKPanelNom,  ZoKPanelPrenom, PanelDateNaissance,
                      ZokPanelEMail,       ZoKPanelNumeroINSEE,   PanelAdresse, Paneltelephone, CBLieuNaissance};
  // Links each control to its successor, so ten controls give nine calls; the bound i + 1 stops
  // before reading past the end of the array.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i], ordre[i + 1]);

  ZoKPanelNom->SurRelache = [this] { EditerTexte(ZoKPanelNom, ChampIdentiteProfesseur::Nom); };
  ZoKPanelNomJeuneFille->SurRelache = [this] { EditerTexte(ZoKPanelNomJeuneFille, ChampIdentiteProfesseur::NomJeuneFille); };
  ZoKPanelPrenom->SurRelache = [this] { EditerTexte(ZoKPanelPrenom, ChampIdentiteProfesseur::Prenom); };
  ZoKPanelNumeroINSEE->SurRelache = [this] { EditerTexte(ZoKPanelNumeroINSEE, ChampIdentiteProfesseur::NumeroInsee); };
  ZokPanelEMail->SurRelache = [this] { EditerTexte(ZokPanelEMail, ChampIdentiteProfesseur::Email); };
  // A date of zero or less is ignored, so a stored date cannot be erased from here, and an
  // unchanged date neither touches the model nor moves the focus. After a real change the fields
  // are shown again from the model, without rewriting the address and phones.
  PanelDateNaissance->OnChange = [this](QWidget*) {
    if (EnAffichage) return;
    const double date = PanelDateNaissance->Date();
    if (date <= 0 || date == Modele->DateNaissance()) return;
    Modele->SaisirDateNaissance(date);
    Afficher(false);
    PasserAuChampSuivantCadre(PanelDateNaissance);
  };
  // currentIndexChanged is also emitted when code fills the list or selects an item, which is why
  // EnAffichage is tested first. Without it, showing a teacher would store a civility and move the
  // focus.
  QObject::connect(CBCivilite, &QComboBox::currentIndexChanged, CBCivilite, [this](int) {
    if (EnAffichage) return;
    Modele->ChoisirCivilite(CBCivilite->currentIndex());
    Afficher(false);
    PasserAuChampSuivantCadre(CBCivilite);
  });
  QObject::connect(CBLieuNaissance, &QComboBox::currentIndexChanged, CBLieuNaissance, [this](int) {
    if (EnAffichage) return;
    Modele->ChoisirLieuNaissance(CBLieuNaissance->currentIndex());
    Afficher(false);
    PasserAuChampSuivantCadre(CBLieuNaissance);
  });
  BtnLieuNaissance->OnClick = [this](QWidget*) { ChoisirLieuNaissance(); };
  // The phone and address callbacks only report that something changed; they copy no value into
  // the model. Code that needs the current address or phones must go through LireDonnees.
  Paneltelephone->TelephoneDuGenreChanged = [this](TypeGenreTelephone, const std::string&) { ActiverValidation(); };
  Paneltelephone->SMSChanged = [this](bool) { ActiverValidation(); };
  PanelAdresse->SurIemeAdresseChanged = [this](std::uint32_t, const std::string&) { ActiverValidation(); };
  PanelAdresse->SurCodePostalChanged = [this](const std::string&) { ActiverValidation(); };
  PanelAdresse->SurNumeroVilleChanged = [this](std::uint32_t) { ActiverValidation(); };
  PanelAdresse->SurNumeroPaysChanged = [this](std::uint32_t) { ActiverValidation(); };
}

void TCadreEditIdentiteProfesseur::Preparer() {
  IServicesFichesProfesseurs& services = ServicesFichesProfesseurs();
  Paneltelephone->SetGestionSMS(services.GestionSMS());
  const bool civilite = services.GestionCivilite();
  LabelCiv->setVisible(civilite);
  CBCivilite->setVisible(civilite);
  // Without the civility row, the rows below it move up by the distance between the first two
  // labels, 34 - 10 = 24 pixels on the first load. On a later load both labels are at the same
  // height, the distance is 0 and nothing moves again. The number and e-mail rows are not in the
  // array and stay where they are.
  if (!civilite) {
    const int ecart = LabelNom->y() - LabelCiv->y();
    QWidget* montent[] = {LabelNom,           LabelNomJeuneFille,    LabelPrenom,    LabelDateNaissance,
                          LabelLieuNaissance, ZoKPanelNom,           ZoKPanelNomJeuneFille, ZoKPanelPrenom,
                          PanelDateNaissance, CBLieuNaissance,       BtnLieuNaissance};
    for (QWidget* w : montent) w->move(w->x(), w->y() - ecart);
  }
  const bool actif = !ConsultationCadres();
  // In consultation every editing control is disabled, the date and place of birth included.
  QWidget* edition[] = {ZoKPanelNom,    ZoKPanelNomJeuneFille, ZoKPanelPrenom,      CBCivilite,
                        ZokPanelEMail,  PanelAdresse,          Paneltelephone,      ZoKPanelNumeroINSEE,
                        PanelDateNaissance, CBLieuNaissance,   BtnLieuNaissance};
  for (QWidget* w : edition) w->setEnabled(actif);

  // The address panel: countries by name ("Aucun" for none), the editors of the lists.
  TNetBase* base = Base;
  // The editor is looked up inside the lambda, thus at each use, whereas the base is the one
  // current at this call. This is why Base must be set before Preparer runs.
  BrancherAdresseCadre(PanelAdresse, base, [] { return ServicesFichesProfesseurs().EditeurListes(); });
  RemplirLieux();
}

void TCadreEditIdentiteProfesseur::RemplirLieux() {
  // The previous value is saved and put back rather than set to false, so a call made while a
  // display is already in progress does not lift the guard too early. The guard is needed because
  // Qt selects the first item added to an empty combo box and emits the change signal.
  const bool garde = std::exchange(EnAffichage, true);
  CBLieuNaissance->clear();
  for (const auto& [libelle, ville] : Modele->Villes())
    CBLieuNaissance->addItem(QString::fromStdString(libelle), QVariant::fromValue(ville));
  // Items are added in the order of Modele->Villes(), so the model's item number can serve
  // directly as the combo box index.
  CBLieuNaissance->setCurrentIndex(Modele->ItemLieuNaissance());
  EnAffichage = garde;
}

// The order matters: the model must be loaded before its lists are read, and the civility items
// must exist before Afficher selects one. Replacing the model also invalidates references obtained
// earlier from LireDonnees, ModeleCadre or EtatValidation.
void TCadreEditIdentiteProfesseur::ChargerProfesseur(TNetBase* base, std::uint32_t professeur) {
  Base = base;
  Modele = std::make_unique<TModeleIdentiteProfesseur>(base);
  Modele->Charger(professeur);
  const bool garde = std::exchange(EnAffichage, true);
  CBCivilite->clear();
  for (const std::string& c : Modele->ItemsCivilite()) CBCivilite->addItem(QString::fromStdString(c));
  EnAffichage = garde;
  Preparer();
  Afficher(true);
}

// Pass true only to load the panels from the copies. After a field edit false is required, because
// address and phone text typed since loading exists only in the panels and would be overwritten by
// the older copies.
void TCadreEditIdentiteProfesseur::Afficher(bool avecAdresseTelephones) {
  const bool garde = std::exchange(EnAffichage, true);
  CBCivilite->setCurrentIndex(Modele->ItemCivilite());
  ZoKPanelNom->SetTexte(Modele->Valeur(ChampIdentiteProfesseur::Nom));
  ZoKPanelNomJeuneFille->SetTexte(Modele->Valeur(ChampIdentiteProfesseur::NomJeuneFille));
  ZoKPanelPrenom->SetTexte(Modele->Valeur(ChampIdentiteProfesseur::Prenom));
  PanelDateNaissance->SetDateSansEvenement(TModeleIdentiteProfesseur::DateAffichee(Modele->DateNaissance(), cieAujourdhui()));
  CBLieuNaissance->setCurrentIndex(Modele->ItemLieuNaissance());
  ZoKPanelNumeroINSEE->SetTexte(Modele->Valeur(ChampIdentiteProfesseur::NumeroInsee));
  ZokPanelEMail->SetTexte(Modele->Valeur(ChampIdentiteProfesseur::Email));
  if (avecAdresseTelephones) {
    const TCopiesIdentiteProfesseur& c = Modele->Copies;
    Paneltelephone->SetFixe(QString::fromStdString(LireTexteCourt(&c.Infos.NumeroTel1)));
    Paneltelephone->SetPortable(QString::fromStdString(LireTexteCourt(&c.Infos.NumeroTel2)));
    Paneltelephone->SetAccepteSMS(c.Professeur.AccepteSMS != 0);
    PanelAdresse->Vider();
    const TTexteCourt<32>* lignes[] = {&c.Infos.Adresse1, &c.Infos.Adresse2, &c.Infos.Adresse3, &c.Infos.Adresse4};
    for (std::uint32_t i = 0; i < 4; ++i) PanelAdresse->SetIemeAdresse(i + 1, LireTexteCourt(lignes[i]));
    PanelAdresse->SetCodePostal(LireTexteCourt(&c.Infos.CodePostal));
    TListeGenre villes, pays;
    TUtilitairesAdresse::RemplirVilles(Base, villes, false, true);
    TUtilitairesAdresse::RemplirPays(Base, pays);
    // The lists are handed over before the country and city numbers, so the panel already has the
    // entries those numbers refer to.
    PanelAdresse->SetListeVilles(villes);
    PanelAdresse->SetListePays(pays);
    PanelAdresse->SetNumeroPays(c.Infos.Pays);
    PanelAdresse->SetNumeroVille(c.Infos.Ville);
  }
  EnAffichage = garde;
}

void TCadreEditIdentiteProfesseur::ActiverValidation() {
  // Afficher fills the same panels and may trigger their callbacks; the test keeps a mere load
  // from being reported as a change.
  if (!EnAffichage) Modele->Validation.SignalerChangement();
}

void TCadreEditIdentiteProfesseur::EditerTexte(TChampCadre* champ, ChampIdentiteProfesseur genre) {
  // Any entry in progress is ended first, whichever field was clicked, because the call stands on
  // the left of the &&. Only the e-mail field then gives up when that call returns true; the
  // others go on to open their editor.
  if (TerminerSaisieEnCours(false) && champ == ZokPanelEMail) return;
  std::string texte = Modele->Valeur(genre);
  bool suite = false;
  if (!EditerChampCadre(champ, static_cast<int>(TModeleIdentiteProfesseur::Largeur(genre)), texte, suite)) return;
  // An entry confirmed without a change leaves the model alone, yet the focus still moves on when
  // the editor asked for it through suite.
  if (texte != Modele->Valeur(genre)) {
    Modele->SaisirTexte(genre, texte);
    Afficher(false);
  }
  if (suite) PasserAuChampSuivantCadre(champ);
}

void TCadreEditIdentiteProfesseur::ChoisirLieuNaissance() {
  if (TerminerSaisieEnCours(false)) return;
  std::uint32_t ville = 0;
  IEditeurListeReference* editeur = ServicesFichesProfesseurs().EditeurListes();
  {
    // The guard on the city table lives for this block, so it covers the list editor and the
    // model's update and is gone before the combo box is refilled. A null editor, a refusal or a
    // city number of 0 all lead to the else branch, which rereads the cities without choosing one.
    TNetGenre* t = TVille::Table(Base);
    const TPositionGardee garde(t);
    if (editeur != nullptr && editeur->Editer("FicLstEditionVille", ville) && ville != 0) Modele->ChoisirVilleNaissance(ville);
    else Modele->RemplirVilles();
  }
  RemplirLieux();
  Afficher(false);
  PasserAuChampSuivantCadre(CBLieuNaissance);
}

// Text, civility, date and place are already in the model, so only the panels are read here. The
// returned reference points into the model and is valid until the next ChargerProfesseur or the
// end of the frame; a caller that needs the data longer must copy it.
const TCopiesIdentiteProfesseur& TCadreEditIdentiteProfesseur::LireDonnees() {
  std::array<std::string, 4> lignes;
  for (std::uint32_t i = 0; i < 4; ++i) lignes[i] = PanelAdresse->IemeAdresse(i + 1);
  Modele->LireAdresse(lignes, PanelAdresse->CodePostal(), PanelAdresse->NumeroVille(), PanelAdresse->NumeroPays());
  Modele->LireTelephones(Paneltelephone->Fixe().toStdString(), Paneltelephone->Portable().toStdString(),
                         Paneltelephone->AccepteSMS());
  return Modele->Copies;
}

bool EditerIdentiteProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& sortie) {
  // This model is never loaded: it receives the teacher's number only to produce the dialog title.
  // The frame works on its own model.
  TModeleIdentiteProfesseur titre(base);
  titre.Copies.NumeroProfesseur = professeur;
  return ExecuterCadreEnDialogue<TCadreEditIdentiteProfesseur>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditIdentiteProfesseur& cadre, TTransactionCadre&) { cadre.ChargerProfesseur(base, professeur); },
      [&](TCadreEditIdentiteProfesseur& cadre) {
        // The copies are assigned before the orders are sent, so sortie may have been changed even
        // when the function returns false. Rely on it only after true.
        sortie = cadre.LireDonnees();
        return EnvoisIdentiteProfesseur(base, sortie);
      },
      TexteProfesseurExistant());
}

}  // namespace brevanor
