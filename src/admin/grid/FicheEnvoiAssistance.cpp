/*
 * Builds and runs the form whose fields mirror a TCourrierAssistance held by reference. Creer
 * registers a build step that lays out the controls in FormCreate and then fills them in FormShow,
 * in that order because filling uses the control pointers. Text goes from the message to the
 * fields in FormShow and back in LireChamps, which BtnValiderClick calls before it asks the
 * message to check itself. A preselected base file locks the file field and changes how the file
 * name is shown, read back and focused.
 */
#include "admin/grid/FicheEnvoiAssistance.h"

#include <QFont>
#include <QStringList>
#include <filesystem>

#include "admin/bases/CourrierAssistance.h"
#include "admin/grid/BoutonsFiches.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr int feaEcart = 12, feaLibelle = 150, feaChamp = 300, feaLigne = 20, feaBouton = 85, feaHauteurBouton = 25;

QString feaCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString feaQ(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

// Contexte and Courrier are kept as references, so both must outlive the window. The control
// pointers stay null until FormCreate has run.
TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(TContexteApplication& contexte, TCourrierAssistance& courrier,
                                                       std::string preselection, QWidget* owner)
    : TBVSkinFormArrondie(owner), Contexte(contexte), Courrier(courrier), Preselection(std::move(preselection)) {}

// The name registered here is the one NomClasse returns. The function captures nothing and finds
// its window through the dynamic_cast, so a window of another type is left alone.
TFicheEnvoieBaseAsssitance* TFicheEnvoieBaseAsssitance::Creer(TContexteApplication& contexte,
                                                             TCourrierAssistance& courrier,
                                                             const std::string& preselection) {
  EnregistrerConstructeurFenetreArrondie("TFicheEnvoieBaseAsssitance", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheEnvoieBaseAsssitance*>(fenetre)) {
      f->FormCreate();
      f->FormShow();
    }
  });
  return CreerFenetreArrondie<TFicheEnvoieBaseAsssitance>(contexte, courrier, preselection);
}

void TFicheEnvoieBaseAsssitance::FormCreate() {
  setObjectName("FicheEnvoieBaseAsssitance");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(feaCle("FicAffEnvoiBaseAssistanceTitre"));
  const QMargins m = contentsMargins();
  const int x0 = m.left() + feaEcart, xc = x0 + feaLibelle;
  // y is the running top of the next row. champ moves it on by 26 (a row of 20 and a gap of 6),
  // while libelle leaves it where it is, so code that places a bare label must advance y itself.
  int y = m.top() + feaEcart;
  const auto libelle = [this](const QString& texte, int x, int yy, int largeur) {
    auto* l = new TBVLabel(this);
    l->SetCaption(texte);
    l->setGeometry(x, yy + 2, largeur, feaLigne - 4);
    return l;
  };
  const auto champ = [&](const char* nom, const QString& texte, int longueur) {
    TBVLabel* l = libelle(texte, x0, y, feaLibelle - 4);
    auto* e = new TBVbsSkinEdit(this);
    e->setObjectName(nom);
    e->setMaxLength(longueur);
    e->setGeometry(xc, y, feaChamp, feaLigne);
    y += feaLigne + 6;
    return std::pair{l, e};
  };
  EditEmailDest = champ("EditEmailDest", feaCle("FicAffEnvoiBaseAssistanceEMailDestinataire") + " *", 200).second;
  EditContact = champ("EditContact", feaCle("FicAffEnvoiBaseAssistanceContact"), 200).second;
  // The sender's caption names the customer reference: a line of its own above the field.
  LabelNomExpediteur = libelle(QString(), x0, y, feaLibelle + feaChamp);
  // The label ends at y + 18 (2 down, 16 high), so this step puts the field directly under it.
  y += feaLigne - 2;
  EditNomExpediteur = champ("EditNomExpediteur", QString(), 200).second;
  libelle(feaCle("FicAffEnvoiBaseAssistanceTelephone") + " *", x0, y, feaLibelle - 4);
  EditTelephone = new TBVbsSkinMaskEdit(this);
  EditTelephone->setObjectName("EditTelephone");
  EditTelephone->setMaxLength(14);
  EditTelephone->setGeometry(xc, y, 120, feaLigne);
  RBDirect = new TBVSkinRadioButton(this);
  RBDirect->SetCaption(feaCle("FicAffEnvoiBaseAssistanceDirect"));
  RBDirect->GroupeIndex = 1;
  RBDirect->setGeometry(xc + 130, y + 2, 80, feaLigne - 4);
  RBStandard = new TBVSkinRadioButton(this);
  RBStandard->SetCaption(feaCle("FicAffEnvoiBaseAssistanceStandard"));
  RBStandard->GroupeIndex = 1;
  RBStandard->setGeometry(xc + 215, y + 2, 85, feaLigne - 4);
  y += feaLigne + 6;
  EditNomEtablissement = champ("EditNomEtablissement", feaCle("FicAffEnvoiBaseAssistanceNomEtablissement"), 200).second;
  CBAvecBase = new TBVSkinCheckBox(this);
  CBAvecBase->SetCaption(feaCle("FicAffEnvoiBaseAssistanceJoindreBase"));
  CBAvecBase->setGeometry(x0, y + 2, feaLibelle + feaChamp, feaLigne - 4);
  y += feaLigne + 2;
  EditNomFichier = new TBVbsSkinEdit(this);
  EditNomFichier->setObjectName("EditNomFichier");
  EditNomFichier->setMaxLength(200);
  EditNomFichier->setGeometry(xc, y, feaChamp - feaBouton - 6, feaLigne);
  BtnParcourir = new TBVbsSkinButton(this);
  BtnParcourir->UseSkinSize = false;
  BtnParcourir->SetCaption(feaCle("FicAffEnvoiBaseAssistanceParcourir"));
  BtnParcourir->setGeometry(xc + feaChamp - feaBouton, y - 2, feaBouton, feaHauteurBouton - 1);
  y += feaLigne + 10;
  libelle(feaCle("FicAffEnvoiBaseAssistanceDescription") + " *", x0, y, feaLibelle + feaChamp);
  y += feaLigne;
  MemoDescription = new TBVSkinMemo(this);
  MemoDescription->setObjectName("MemoDescription");
  MemoDescription->setGeometry(x0, y, feaLibelle + feaChamp, 120);
  y += 120 + 6;
  libelle(feaCle("FicAffEnvoiBaseAssistanceLesChampsMarques"), x0, y, feaLibelle + feaChamp);
  y += feaLigne + 6;
  const int droite = x0 + feaLibelle + feaChamp;
  // y is copied here, so the buttons keep this row although y grows further down for the window
  // height.
  const auto bouton = [this, y](const char* objet, const char* cle, int x) {
    return CreerBoutonFiche(this, objet, feaCle(cle), x, y, feaBouton, feaHauteurBouton);
  };
  BtnAnnuler = bouton("BtnAnnuler", "FicAffEnvoiBaseAssistanceAnnuler", droite - feaBouton);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) { BtnAnnulerClick(); };
  BtnValider = bouton("BtnValider", "FicAffEnvoiBaseAssistanceEnvoyer", droite - 2 * feaBouton - 8);
  BtnValider->OnClick = [this](QWidget*) { (void)BtnValiderClick(); };
  y += feaHauteurBouton + feaEcart;
  SetClientWidth(feaEcart + feaLibelle + feaChamp + feaEcart);
  SetClientHeight(y - m.top());
  // This choice reaches the message at each click, whereas the text fields wait for LireChamps.
  CBAvecBase->OnClick = [this](QWidget*) { Courrier.AvecBase = CBAvecBase->Checked(); };
}

// The fields from the message, without reacting to themselves.
void TFicheEnvoieBaseAsssitance::FormShow() {
  // The preselected path goes into the message first, since the file name and the state of the
  // check box below are both worked out from Courrier.FichierBase.
  if (!Preselection.empty()) Courrier.FichierBase = Preselection;
  const bool preselection = !Preselection.empty();
  EditNomFichier->setEnabled(!preselection);
  BtnParcourir->setEnabled(!preselection);
  BtnParcourir->setVisible(!preselection);
  EditEmailDest->setText(feaQ(Courrier.EMailDestinataire));
  EditContact->setText(feaQ(Courrier.Contact));
  EditTelephone->setText(feaQ(TCourrierAssistance::TelephonePourSaisie(Courrier.Telephone())));
  RBDirect->SetCoche(Courrier.LigneDirecte);
  RBStandard->SetCoche(!Courrier.LigneDirecte);
  CBAvecBase->SetCoche(Courrier.AvecBase);
  EditNomExpediteur->setText(feaQ(Courrier.NomExpediteur));
  EditNomEtablissement->setText(feaQ(Courrier.NomEtablissement));
  QStringList lignes;
  for (const std::string& l : Courrier.Description) lignes << feaQ(l);
  MemoDescription->setPlainText(lignes.join('\n'));
  // With a preselection the field shows just the file name: for /bases/lycee.dat it reads
  // lycee.dat, while the message keeps the full path.
  EditNomFichier->setText(
      feaQ(preselection ? std::filesystem::path(Courrier.FichierBase).filename().string() : Courrier.FichierBase));
  CBAvecBase->setEnabled(TCourrierAssistance::FichierExiste(Courrier.FichierBase));
  LabelNomExpediteur->SetCaption(feaQ(TraduireOuCle("FicAffEnvoiBaseAssistanceNomExpediteur") + " (" +
                                      TraduireOuCle("FicAffEnvoiBaseAssistanceRefClient") + " " +
                                      Courrier.ReferenceClient + ") : *"));
}

// Writes the fields over the message whether or not they are complete, so a refused check leaves
// the typed values in Courrier. The address and the file path lose their surrounding spaces; the
// contact and the names are taken as typed.
void TFicheEnvoieBaseAsssitance::LireChamps() {
  Courrier.EMailDestinataire = EditEmailDest->text().trimmed().toStdString();
  Courrier.Contact = EditContact->text().toStdString();
  Courrier.NomExpediteur = EditNomExpediteur->text().toStdString();
  Courrier.NomEtablissement = EditNomEtablissement->text().toStdString();
  Courrier.SetTelephone(EditTelephone->text().toStdString());
  Courrier.LigneDirecte = RBDirect->Checked();
  Courrier.AvecBase = CBAvecBase->Checked();
  // A preselected path must not be read back, because the locked field holds the bare file name
  // and would replace the full path with it.
  if (Preselection.empty()) Courrier.FichierBase = EditNomFichier->text().trimmed().toStdString();
  Courrier.Description.clear();
  // An empty memo still gives one empty line, because split returns a single element when it finds
  // no separator. An empty description therefore can't be recognised by its line count.
  for (const QString& l : MemoDescription->toPlainText().split('\n')) Courrier.Description.push_back(l.toStdString());
}

// The check works on the message, not on the controls, so LireChamps has to come first. On a
// refusal ModalResult isn't touched and the window stays open.
int TFicheEnvoieBaseAsssitance::BtnValiderClick() {
  LireChamps();
  const std::int32_t code = Courrier.Verifier();
  if (code == VA_Complet) {
    ModalResult = 1;
    hide();
    return code;
  }
  const std::string titre = TraduireOuCle("FicAffEnvoiBaseAssistanceEnvoiImpossible");
  (void)AfficherMessageDonnees(
      &Contexte,
      TraduireOuCle(code == VA_BaseInexistante ? "FicAffEnvoiBaseAssistanceLaBaseDeDonnees"
                                               : "FicAffEnvoiBaseAssistanceUnDesChamps"),
      GenreMessageInformation, BoutonsMessageOk, titre);
  // A missing base file sends the focus to the file field, but with a preselection that field is
  // disabled and can't take it, so Annuler gets it instead. A code not named here ends on the
  // recipient's address.
  QWidget* cible = code == VA_BaseInexistante ? (Preselection.empty() ? static_cast<QWidget*>(EditNomFichier)
                                                                      : static_cast<QWidget*>(BtnAnnuler))
                   : code == VA_DescriptionVide ? static_cast<QWidget*>(MemoDescription)
                   : code == VA_ExpediteurVide  ? static_cast<QWidget*>(EditNomExpediteur)
                   : code == VA_TelephoneVide   ? static_cast<QWidget*>(EditTelephone)
                                                : static_cast<QWidget*>(EditEmailDest);
  cible->setFocus();
  return code;
}

// LireChamps isn't called here, so text typed since the last press of BtnValider is dropped.
void TFicheEnvoieBaseAsssitance::BtnAnnulerClick() {
  ModalResult = 2;
  hide();
}

}  // namespace brevanor
