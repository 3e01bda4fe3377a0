/*
 * Builds a student identity form, fills it from a model of the values and sends each edit back to
 * that model, then runs the form in a dialog that can store the result. The constructor lays out
 * the controls; Charger must follow, since it brings the database, a new model and the callbacks
 * of the address panel. Names, e-mail, national number, date, combos and sex go into the model as
 * they are entered, whereas the address and phone stay in their panels until Lire collects them.
 * EnAffichage is shared by the handlers, so that filling the controls isn't taken for user input.
 */
#include "ui/sheets/students/CadreIdentiteEleve.h"

#include <QMetaObject>
#include <array>
#include <utility>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/people/Pays.h"
#include "ui/kit/Kit.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/students/CommunCadresEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ciemMasque{"FicheZOK_EditionIdentiteEleve_RS_MasqueTelephone", "!99 99 99 99 99 99;0;-"};
// Row n starts at 8 + n * 24, so the last one, row 10, covers 248 to 267 within the height of 282.
// Fields start at x = 120 and end at 340, left of the address column at 372.
constexpr int ciemMarge = 8, ciemLibelle = 112, ciemChamp = 220, ciemLigne = 24, ciemHauteur = 19, ciemDroite = 372;

constexpr std::uint8_t ciemGenreInformation = 3;

QString ciemTraduit(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// The model is created without a database so that Modele is never null: EtatValidation and
// ModeleCadre dereference it unchecked, even before Charger.
TCadreEditIdentiteEleve::TCadreEditIdentiteEleve(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleIdentiteEleve>(nullptr)) {
  FormCreate();
}

TCadreEditIdentiteEleve::~TCadreEditIdentiteEleve() = default;

// Runs once, from the constructor, while Base is still null; what depends on the database or on
// the consultation mode waits for Preparer. The controls are children of the frame or of
// GroupBoxSexe, so Qt destroys them with it.
void TCadreEditIdentiteEleve::FormCreate() {
  setObjectName("TCadreEditIdentiteEleve");
  resize(Largeur, Hauteur);
  const auto y = [](int ligne) { return ciemMarge + ligne * ciemLigne; };
  const auto libelle = [&](const char* nom, const QString& texte, int ligne) {
    auto* l = new TBVLabel(this);
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(ciemMarge, y(ligne) + 2, ciemLibelle, ciemHauteur - 2);
    return l;
  };
  const auto champ = [&](const char* nom, int ligne, int largeur) {
    auto* c = new TChampCadre(this);
    c->setObjectName(nom);
    c->setGeometry(ciemMarge + ciemLibelle, y(ligne), largeur, ciemHauteur);
    return c;
  };
  // Returns the combo and hands its button back through b. The combo covers x = 120 to 316 and the
  // button 320 to 340, which lines the pair up with the right edge of the plain fields.
  const auto liste = [&](const char* nom, const char* bouton, int ligne, TBVbsSkinButton*& b) {
    auto* c = new TBVbsSkinComboBox(this);
    c->setObjectName(nom);
    c->setGeometry(ciemMarge + ciemLibelle, y(ligne), ciemChamp - 24, ciemHauteur);
    b = BoutonReferenceEleve(this, bouton);
    b->setGeometry(ciemMarge + ciemLibelle + ciemChamp - 20, y(ligne), 20, ciemHauteur);
    return c;
  };
  LabelNom = libelle("LabelNom", ciemTraduit("WinConstNom"), 0);
  LabelPrenoms = libelle("LabelPrenoms", ciemTraduit("FicAffInfosEleveIdentPrenoms"), 1);
  // Jumps from row 1 to row 4: rows 2 and 3 hold the second and third first names, which have no
  // label of their own.
  LabelDateNaissance = libelle("LabelDateNaissance", ciemTraduit("FicAffInfosEleveIdentDateNaiss"), 4);
  LabelLieuNaissance = libelle("LabelLieuNaissance", ciemTraduit("FicAffInfosEleveIdentLieuNaiss"), 5);
  LabelNationalite = libelle("LabelNationalite", ciemTraduit("FicAffInfosEleveIdentNationalite"), 6);
  LabelPaysNaissance = libelle("LabelPaysNaissance", ciemTraduit("FicAffInfosEleveIdentPaysNaissance"), 7);
  LabelSexe = libelle("LabelSexe", ciemTraduit("FicAffInfosEleveIdentSexe"), 8);
  LabelEmail = libelle("LabelEmail", "Email", 9);
  LabelNumeroNational = libelle("LabelNumeroNational", ciemTraduit("FicAffInfosEleveIdentNumNational"), 10);

  ZoKPanelNom = champ("ZoKPanelNom", 0, ciemChamp);
  ZoKPanelPrenoms = champ("ZoKPanelPrenoms", 1, ciemChamp);
  ZokPanelPrenom2 = champ("ZokPanelPrenom2", 2, ciemChamp);
  ZokPanelPrenom3 = champ("ZokPanelPrenom3", 3, ciemChamp);
  ZoKPanelDateNaissance = new TBVbsSkinDateEdit(this);
  ZoKPanelDateNaissance->setObjectName("ZoKPanelDateNaissance");
  ZoKPanelDateNaissance->setGeometry(ciemMarge + ciemLibelle, y(4), 90, ciemHauteur);
  CBLieuNaissance = liste("CBLieuNaissance", "BtnLieuNaissance", 5, BtnLieuNaissance);
  CBNationalite = liste("CBNationalite", "BtnNationalite", 6, BtnNationalite);
  CBPaysNaissance = liste("CBPaysNaissance", "BtnPaysNaissance", 7, BtnPaysNaissance);
  // The radio buttons are children of this group, so their positions are relative to it, and
  // Preparer disables both by disabling the group alone.
  GroupBoxSexe = new QWidget(this);
  GroupBoxSexe->setObjectName("GroupBoxSexe");
  GroupBoxSexe->setGeometry(ciemMarge + ciemLibelle, y(8) - 3, ciemChamp, ciemLigne);
  RBFeminin = new TBVSkinRadioButton(GroupBoxSexe);
  RBFeminin->setObjectName("RBFeminin");
  RBFeminin->SetCaption(ciemTraduit("FicAffInfosEleveIdentFeminin"));
  RBFeminin->setGeometry(0, 4, 100, 16);
  RBMasculin = new TBVSkinRadioButton(GroupBoxSexe);
  RBMasculin->setObjectName("RBMasculin");
  RBMasculin->SetCaption(ciemTraduit("FicAffInfosEleveIdentMasculin"));
  RBMasculin->setGeometry(106, 4, 100, 16);
  ZoKPanelEmail = champ("ZoKPanelEmail", 9, ciemChamp);
  ZoKPanelNumeroNational = champ("ZoKPanelNumeroNational", 10, 140);

  PanelAdresse = new TBVSkinPanelAdresseEdition(this);
  PanelAdresse->setObjectName("PanelAdresse");
  PanelAdresse->SetNbCaracteresAdresse(LongueurAdresseEleve);
  // The postal code's editor takes the field's 5 characters, no more.
  PanelAdresse->SetNbCaracteresCodePostal(LongueurCodePostalEleve);
  PanelAdresse->setGeometry(QRect(QPoint(ciemDroite, ciemMarge), PanelAdresse->sizeHint()));
  Paneltelephone = new TBVSkinPanelTelephonesEdition(this);
  Paneltelephone->setObjectName("Paneltelephone");
  // The kinds of phone are a bit set; the single bit shifted by TGTPortable limits the panel to
  // the mobile number.
  Paneltelephone->SetGenreTelephones(static_cast<TypeGenresTelephones>(1u << TGTPortable));
  Paneltelephone->SetMaskEdit(QString::fromStdString(TexteRessource(RS_ciemMasque)));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the margin. The
  // panel follows the address panel's real height and takes the remaining width, 708 - 372 - 8 =
  // 328.
  Paneltelephone->setGeometry(ciemDroite, PanelAdresse->geometry().bottom() + 1 + ciemMarge, Largeur - ciemDroite - ciemMarge,
                              48);

  QWidget* ordre[] = {ZoKPanelNom,     ZoKPanelPrenoms, ZokPanelPrenom2, ZokPanelPrenom3,        ZoKPanelDateNaissance,
                      CBLieuNaissance, CBNationalite,   CBPaysNaissance, RBFeminin,              RBMasculin,
                      ZoKPanelEmail,   ZoKPanelNumeroNational,           PanelAdresse,           Paneltelephone};
  // setTabOrder links two widgets at a time, so the pairs must be chained in order: 14 entries
  // make 13 calls. Testing i + 1 keeps the last access inside the array.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i], ordre[i + 1]);

  using C = ChampIdentiteEleve;
  // The last argument is where input goes on after this field. The names chain down to the date,
  // and the e-mail leads to the national number and then to the address panel.
  ZoKPanelNom->SurRelache = [this] { EditerTexte(ZoKPanelNom, C::Nom, ZoKPanelPrenoms); };
  ZoKPanelPrenoms->SurRelache = [this] { EditerTexte(ZoKPanelPrenoms, C::Prenom, ZokPanelPrenom2); };
  ZokPanelPrenom2->SurRelache = [this] { EditerTexte(ZokPanelPrenom2, C::Prenom2, ZokPanelPrenom3); };
  ZokPanelPrenom3->SurRelache = [this] { EditerTexte(ZokPanelPrenom3, C::Prenom3, ZoKPanelDateNaissance); };
  ZoKPanelEmail->SurRelache = [this] { EditerTexte(ZoKPanelEmail, C::Email, ZoKPanelNumeroNational); };
  ZoKPanelNumeroNational->SurRelache = [this] { EditerTexte(ZoKPanelNumeroNational, C::NumeroNational, PanelAdresse); };
  // Without the guard, the date set by Afficher could come back here as an entry. Any text input
  // in progress is ended before the date is handed to the model, and the form is redrawn only if
  // SaisirDate returns true.
  ZoKPanelDateNaissance->OnChange = [this](QWidget*) {
    if (EnAffichage) return;
    TerminerSaisieEnCours(false);
    if (Modele->SaisirDate(ZoKPanelDateNaissance->Date())) Afficher(false);
  };
  // One handler serves the three combos through a pointer to the model's method. Modele is read
  // when the signal arrives, not when it is connected, so the handler still reaches the right
  // model after Charger has replaced it. The guard matters because refilling a combo changes its
  // index too.
  const auto combo = [this](TBVbsSkinComboBox* c, void (TModeleIdentiteEleve::*choisir)(int)) {
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, c, choisir](int) {
      if (EnAffichage) return;
      (Modele.get()->*choisir)(c->currentIndex());
    });
  };
  combo(CBLieuNaissance, &TModeleIdentiteEleve::ChoisirVilleNaissance);
  combo(CBNationalite, &TModeleIdentiteEleve::ChoisirNationalite);
  combo(CBPaysNaissance, &TModeleIdentiteEleve::ChoisirPaysNaissance);
  // The numbers 0, 1 and 2 index the key table in ChoisirReference and select its branches; keep
  // them in step.
  BtnLieuNaissance->OnClick = [this](QWidget*) { ChoisirReference(0); };
  BtnNationalite->OnClick = [this](QWidget*) { ChoisirReference(1); };
  BtnPaysNaissance->OnClick = [this](QWidget*) { ChoisirReference(2); };
  // Makes the click handler of either button. The click is dropped during display, or when
  // TerminerSaisieEnCours returns true.
  const auto sexe = [this](bool feminin) {
    return [this, feminin](QWidget*) {
      if (EnAffichage || TerminerSaisieEnCours(false)) return;
      Modele->ChoisirSexe(feminin);
    };
  };
  RBFeminin->OnClick = sexe(true);
  RBMasculin->OnClick = sexe(false);
  // Leaving the female button goes on to the e-mail's editor, once the focus has moved.
  SurSortieFocusEleve(RBFeminin, [this] {
    if (EnAffichage) return;
    // The frame is the context object of the queued call, so Qt drops the call if the frame is
    // destroyed before the event loop reaches it.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // In consultation mode Preparer has disabled the e-mail field, so leaving the button
          // opens no editor.
          if (ZoKPanelEmail->isEnabled() && ZoKPanelEmail->SurRelache) ProtegerGestionnaire([this] { ZoKPanelEmail->SurRelache(); });
        },
        Qt::QueuedConnection);
  });
  // The phone and address handlers only signal that something changed. The new values remain in
  // the panels, and the model's copies of them are out of date until Lire is called.
  Paneltelephone->TelephoneDuGenreChanged = [this](TypeGenreTelephone, const std::string&) { ActiverValidation(); };
  Paneltelephone->SMSChanged = [this](bool) { ActiverValidation(); };
  PanelAdresse->SurIemeAdresseChanged = [this](std::uint32_t, const std::string&) { ActiverValidation(); };
  PanelAdresse->SurCodePostalChanged = [this](const std::string&) { ActiverValidation(); };
  PanelAdresse->SurNumeroVilleChanged = [this](std::uint32_t) { ActiverValidation(); };
  PanelAdresse->SurNumeroPaysChanged = [this](std::uint32_t) { ActiverValidation(); };
}

// Called by Charger once Base is set and before the first Afficher, so the panel already has its
// callbacks when the country and town numbers are put in.
void TCadreEditIdentiteEleve::Preparer() {
  Paneltelephone->SetGestionSMS(ServicesFichesEleves().GestionSMS());
  const bool actif = !ConsultationCadres();
  QWidget* edition[] = {ZoKPanelNom,     ZoKPanelPrenoms,  ZokPanelPrenom2, ZokPanelPrenom3,  ZoKPanelDateNaissance,
                        CBLieuNaissance, BtnLieuNaissance, CBNationalite,   BtnNationalite,   CBPaysNaissance,
                        BtnPaysNaissance, GroupBoxSexe,    ZoKPanelEmail,   ZoKPanelNumeroNational, PanelAdresse,
                        Paneltelephone};
  for (QWidget* w : edition) w->setEnabled(actif);
  // The lambdas capture this local pointer, not the frame's field. They keep the database of the
  // latest Charger, which must stay alive as long as the panel can call them.
  TNetBase* base = Base;
  PanelAdresse->NumeroPaysEnPays = [base](std::uint32_t n) { return TUtilitairesAdresse::NumeroPaysEnPays(base, n); };
  PanelAdresse->PaysEnNumeroPays = [base](const std::string& nom) {
    return TUtilitairesAdresse::PaysEnNumeroPays(base, nom);
  };
  PanelAdresse->NumeroVilleEnVille = [base](std::uint32_t n) { return TVille::GetLibelle(base, n); };
  PanelAdresse->SurChoixVille = [base](adresses::TListeTextesNumeros& liste, std::string& texte) {
    TUtilitairesAdresse::ChoisirVille(base, ServicesFichesEleves().EditeurListes(), liste, texte);
  };
  PanelAdresse->SurChoixPays = [base](adresses::TListeTextesNumeros& liste, std::string& texte) {
    TUtilitairesAdresse::ChoisirPays(base, ServicesFichesEleves().EditeurListes(), liste, texte);
  };
}

// Each call starts from a new model, dropping earlier edits. References obtained before from
// EtatValidation, ModeleCadre or Lire point into the old model and must not be used afterwards.
void TCadreEditIdentiteEleve::Charger(TNetBase* base, std::uint32_t eleve, const TypeIdentiteEleve& valeurs,
                                      TControleNumeroNational controle) {
  Base = base;
  Modele = std::make_unique<TModeleIdentiteEleve>(base);
  Modele->Charger(eleve, valeurs);
  Modele->ControleNumeroNational = std::move(controle);
  Preparer();
  Afficher(true);
}

// With complet false, the phone and address panels are left alone, because the model doesn't yet
// hold what was typed there. For example, after a street is typed and a reference nationality is
// chosen, a full redraw would put the old street back.
void TCadreEditIdentiteEleve::Afficher(bool complet) {
  // The previous flag is kept and restored at the end, so a nested call doesn't reopen the
  // handlers while an outer display is still running.
  const bool garde = std::exchange(EnAffichage, true);
  const TypeIdentiteEleve& v = Modele->Valeurs;
  ZoKPanelNom->SetTexte(v.Nom);
  ZoKPanelPrenoms->SetTexte(v.Prenom);
  ZokPanelPrenom2->SetTexte(v.Prenom2);
  ZokPanelPrenom3->SetTexte(v.Prenom3);
  AfficherDateEleve(ZoKPanelDateNaissance, v.Date, AujourdhuiFichesEleves(Base));
  // Sexe is true for female, the same convention as ChoisirSexe(feminin).
  RBFeminin->SetEtat(v.Sexe ? cbChecked : cbUnchecked);
  RBMasculin->SetEtat(v.Sexe ? cbUnchecked : cbChecked);
  RemplirComboEleve(CBLieuNaissance, Modele->Villes(), Modele->ItemVilleNaissance());
  RemplirComboEleve(CBNationalite, Modele->Nationalites(), Modele->ItemNationalite());
  RemplirComboEleve(CBPaysNaissance, Modele->PaysNaissance(), Modele->ItemPaysNaissance());
  ZoKPanelEmail->SetTexte(v.Email);
  ZoKPanelNumeroNational->SetTexte(v.NumeroNational);
  if (complet) {
    Paneltelephone->SetPortable(QString::fromStdString(v.Telephone));
    Paneltelephone->SetAccepteSMS(v.AvecSMS);
    PanelAdresse->Vider();
    for (std::uint32_t i = 0; i < 4; ++i) PanelAdresse->SetIemeAdresse(i + 1, v.Adresses[i]);
    PanelAdresse->SetCodePostal(v.CodePostal);
    TListeGenre villes, pays;
    TUtilitairesAdresse::RemplirVilles(Base, villes, false, true);
    TUtilitairesAdresse::RemplirPays(Base, pays);
    // The lists go in before the country and town numbers that refer to them.
    PanelAdresse->SetListeVilles(villes);
    PanelAdresse->SetListePays(pays);
    PanelAdresse->SetNumeroPays(v.Pays);
    PanelAdresse->SetNumeroVille(v.Ville);
  }
  EnAffichage = garde;
}

// Silent during Afficher, so that loading the panels doesn't count as a change by the user.
void TCadreEditIdentiteEleve::ActiverValidation() {
  if (!EnAffichage) Modele->Validation.SignalerChangement();
}

// Edits a local copy of the text, limited to the length the model gives for that field. If
// EditerChampCadre returns false, the model is left as it was and input doesn't go on to the next
// field.
void TCadreEditIdentiteEleve::EditerTexte(TChampCadre* champ, ChampIdentiteEleve genre, QWidget* suivant) {
  TerminerSaisieEnCours(false);
  std::string texte = Modele->Valeur(genre);
  bool suite = false;
  if (!EditerChampCadre(champ, static_cast<int>(TModeleIdentiteEleve::LimiteEditeur(genre)), texte, suite)) return;
  if (Modele->SaisirTexte(genre, texte)) Afficher(false);
  // Tested apart from SaisirTexte's result, so a refusal is reported whichever value that
  // returned. The early return keeps input from moving on after a refusal.
  if (Modele->Refus) {
    (void)AfficherMessage(false, TraduireOuCle("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja"), {}, ciemGenreInformation,
                          MDBOk, this);
    return;
  }
  if (!suite || suivant == nullptr) return;
  // A next field with its own handler has its editor opened directly, which comes back into
  // EditerTexte: going on from Nom opens Prenoms inside the same call. Other controls, such as the
  // date edit after the third first name, just receive the focus.
  if (auto* c = dynamic_cast<TChampCadre*>(suivant); c != nullptr && c->SurRelache) c->SurRelache();
  else suivant->setFocus(Qt::TabFocusReason);
}

// Expects genre from 0 to 2, as it indexes cles unchecked. Does nothing if TerminerSaisieEnCours
// returns true.
void TCadreEditIdentiteEleve::ChoisirReference(int genre) {
  if (TerminerSaisieEnCours(false)) return;
  static constexpr const char* cles[] = {"FicLstEditionVille", "FicLstEditionNationalites", "FicLstEditionPays"};
  // Nationality and country of birth are both picked from the country table; only the key and the
  // model method called differ.
  TNetGenre* table = genre == 0 ? TVille::Table(Base) : TPays::Table(Base);
  std::uint32_t numero = 0;
  if (EditerReferenceEleve(table, cles[genre], numero)) {
    if (genre == 0) Modele->ChoisirReferenceVilleNaissance(numero);
    else if (genre == 1) Modele->ChoisirReferenceNationalite(numero);
    else Modele->ChoisirReferencePaysNaissance(numero);
  } else {
    // With no choice made, the model's lists are still rebuilt, so that changes to the table reach
    // the combos through the Afficher below.
    Modele->RemplirListes();
  }
  Afficher(false);
}

// More than a read: it writes the panels' contents into the model first. The reference returned is
// to the model's own values, so copy it before the frame is reloaded or destroyed.
const TypeIdentiteEleve& TCadreEditIdentiteEleve::Lire(bool& modifie) {
  std::array<std::string, 4> lignes;
  for (std::uint32_t i = 0; i < 4; ++i) lignes[i] = PanelAdresse->IemeAdresse(i + 1);
  Modele->LireAdresse(lignes, PanelAdresse->CodePostal(), PanelAdresse->NumeroVille(), PanelAdresse->NumeroPays());
  Modele->LireTelephone(Paneltelephone->Portable().toStdString(), Paneltelephone->AccepteSMS());
  // Computed after both reads, so that a change they record in the model is counted.
  modifie = Modele->Modifie || Paneltelephone->Modifie();
  return Modele->Valeurs;
}

bool EditerIdentiteEleve(TNetBase* base, std::uint32_t eleve, TypeIdentiteEleve& valeurs,
                         const TControleNumeroNational& controle, bool& modifie) {
  // This temporary model serves only to compute the dialog's title; the frame edits with its own.
  TModeleIdentiteEleve titre(base);
  titre.Eleve = eleve;
  TypeIdentiteEleve lues;
  bool lu = false;
  const bool accepte = ExecuterCadreEnDialogue<TCadreEditIdentiteEleve>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditIdentiteEleve& cadre, TTransactionCadre&) { cadre.Charger(base, eleve, valeurs, controle); },
      [&](TCadreEditIdentiteEleve& cadre) {
        // Copies the values out of the frame, which is only reached through this callback, so they
        // remain available once the dialog has returned.
        lues = cadre.Lire(lu);
        // Without a change, or for student number 0, an empty set of orders is returned. With
        // number 0 and an edited name, nothing is sent for storage here, yet an accepted dialog
        // still gives the new name back to the caller.
        return lu && eleve != 0 ? EnvoisIdentiteEleve(base, eleve, lues) : TEnvoisCadre{};
      },
      TexteEleveExistant());
  if (!accepte) return false;
  // The caller's values are written only past the refusal test, so a cancelled dialog leaves
  // valeurs and modifie untouched. An accepted one sets both, even when modifie is false.
  valeurs = lues;
  modifie = lu;
  return true;
}

}  // namespace brevanor
