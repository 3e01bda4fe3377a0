#include "ui/sheets/teachers/CadreAnneeEnCours.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_caeIdentifiant{"FicheZOK_EditionAnneeEnCoursProfesseur_RS_Identifiant", "Identifiant"};
constexpr TChaineDeRessource RS_caeMotDePasse{"FicheZOK_EditionAnneeEnCoursProfesseur_RS_MotDePasse", "Mot de passe"};
constexpr TChaineDeRessource RS_caeClasses{"FicheZOK_EditionAnneeEnCoursProfesseur_RS_Classes",
                                           "Classes dont il est principal :"};

constexpr int caeMarge = 8, caeLibelle = 96, caeChamp = 200, caeHauteur = 19, caeLigne = 24;
constexpr std::uint8_t caeGenreInformation = 3;

QString caeTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

}  // namespace

TCadreEditAnneeEnCours::TCadreEditAnneeEnCours(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleAnneeEnCours>(nullptr, 0)) {
  FormCreate();
}

TCadreEditAnneeEnCours::~TCadreEditAnneeEnCours() = default;

void TCadreEditAnneeEnCours::FormCreate() {
  setObjectName("TCadreEditAnneeEnCours");
  resize(Largeur, Hauteur);
  PanelLogin = new TBVSkinPanel(this);
  PanelLogin->setObjectName("PanelLogin");
  PanelLogin->setGeometry(0, 0, Largeur, caeMarge * 2 + caeLigne + caeHauteur);
  LabelLogin = new TBVLabel(PanelLogin);
  LabelLogin->setObjectName("LabelLogin");
  LabelLogin->setText(caeTexte(RS_caeIdentifiant));
  LabelLogin->setGeometry(caeMarge, caeMarge + 2, caeLibelle, caeHauteur - 2);
  ZokLogin = new TChampCadre(PanelLogin);
  ZokLogin->setObjectName("ZokLogin");
  ZokLogin->setGeometry(caeMarge + caeLibelle, caeMarge, caeChamp, caeHauteur);
  LabelMotDePasse = new TBVLabel(PanelLogin);
  LabelMotDePasse->setObjectName("LabelMotDePasse");
  LabelMotDePasse->setText(caeTexte(RS_caeMotDePasse));
  LabelMotDePasse->setGeometry(caeMarge, caeMarge + caeLigne + 2, caeLibelle, caeHauteur - 2);
  ZokMotDePasse = new TChampCadre(PanelLogin);
  ZokMotDePasse->setObjectName("ZokMotDePasse");
  ZokMotDePasse->setGeometry(caeMarge + caeLibelle, caeMarge + caeLigne, caeChamp, caeHauteur);

  PanelClasses = new TBVSkinPanel(this);
  PanelClasses->setObjectName("PanelClasses");
  PanelClasses->setGeometry(0, PanelLogin->height(), Largeur, Hauteur - PanelLogin->height());
  LabelTitreChangerClasses = new TBVLabel(PanelClasses);
  LabelTitreChangerClasses->setObjectName("LabelTitreChangerClasses");
  LabelTitreChangerClasses->setText(caeTexte(RS_caeClasses));
  LabelTitreChangerClasses->adjustSize();
  LabelTitreChangerClasses->move(caeMarge, caeMarge);
  BtnChangerClassesPP = new TBVbsSkinButton(PanelClasses);
  BtnChangerClassesPP->setObjectName("BtnChangerClassesPP");
  BtnChangerClassesPP->SetGlyph(ImageParNom("Btn3Points"));
  BtnChangerClassesPP->resize(20, caeHauteur);

  ZokLogin->SurRelache = [this] { EditerLogin(); };
  ZokMotDePasse->SurRelache = [this] { EditerMotDePasse(); };
  BtnChangerClassesPP->OnClick = [this](QWidget*) { ChangerClassesPP(); };
}

void TCadreEditAnneeEnCours::ChargerProfesseur(TNetBase* base, std::uint32_t professeur) {
  Base = base;
  Modele = std::make_unique<TModeleAnneeEnCours>(base, ServicesFichesProfesseurs().ProfesseurConnecte());
  Modele->Charger(professeur);
  const bool actif = !ConsultationCadres();
  ZokLogin->setEnabled(actif);
  ZokMotDePasse->setEnabled(actif);
  BtnChangerClassesPP->setEnabled(actif);
  AfficherAnneeEnCours();
}

void TCadreEditAnneeEnCours::AfficherAnneeEnCours() {
  ZokLogin->SetTexte(Modele->LoginAffiche());
  ZokMotDePasse->SetTexte(Modele->MotDePasseAffiche());
  if (Modele->Copie.NumeroProfesseur == 0) return;
  for (TBVLabel* l : Labels) delete l;
  Labels.clear();
  const QRect titre = LabelTitreChangerClasses->geometry();
  int haut = titre.y();
  for (const std::string& nom : Modele->ClassesPrincipal()) {
    auto* l = new TBVLabel(PanelClasses);
    l->setText(QString::fromStdString(nom));
    l->adjustSize();
    l->move(titre.x() + titre.width() + 10, haut);
    l->show();
    haut += l->height() + 2;
    Labels.push_back(l);
  }
  const int gauche = Labels.empty() ? titre.x() + titre.width() + 10 : Labels.front()->geometry().right() + 1 + 5;
  BtnChangerClassesPP->move(gauche, titre.y());
}

void TCadreEditAnneeEnCours::EditerLogin() {
  (void)TerminerSaisieEnCours(false);
  std::string texte = Modele->LoginAffiche();
  bool suite = false;
  if (!EditerChampCadre(ZokLogin, TModeleAnneeEnCours::LongueurSaisieLogin, texte, suite)) return;
  const std::string refus = Modele->SaisirLogin(texte);
  if (!refus.empty()) {
    (void)AfficherMessage(false, TraduireOuCle(refus), {}, caeGenreInformation, MDBOk, this);
    return;
  }
  AfficherAnneeEnCours();
}

void TCadreEditAnneeEnCours::EditerMotDePasse() {
  (void)TerminerSaisieEnCours(false);
  std::string texte;  // the editor opens empty: a password is never shown
  bool suite = false;
  if (!EditerChampCadre(ZokMotDePasse, TModeleAnneeEnCours::LongueurSaisieMotDePasse, texte, suite)) return;
  const std::string refus = Modele->SaisirMotDePasse(texte);
  texte.assign(texte.size(), '\0');
  if (!refus.empty()) {
    (void)AfficherMessage(false, TraduireOuCle(refus), {}, caeGenreInformation, MDBOk, this);
    return;
  }
  AfficherAnneeEnCours();
}

void TCadreEditAnneeEnCours::ChangerClassesPP() {
  (void)TerminerSaisieEnCours(false);
  // The chooser stores its changes itself: they stay whatever the dialog's end.
  if (ServicesFichesProfesseurs().ChoisirClassesProfPrincipal(Modele->Copie.NumeroProfesseur) && Transaction != nullptr)
    (void)Transaction->ValiderEtape();
  Modele->Validation.SignalerChangement();
  AfficherAnneeEnCours();
}

bool EditerAnneeEnCoursProfesseur(TNetBase* base, std::uint32_t professeur, TCopieAnneeEnCours& sortie) {
  TModeleAnneeEnCours titre(base, 0);
  titre.Copie.NumeroProfesseur = professeur;
  return ExecuterCadreEnDialogue<TCadreEditAnneeEnCours>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditAnneeEnCours& cadre, TTransactionCadre& transaction) {
        cadre.Transaction = &transaction;
        cadre.ChargerProfesseur(base, professeur);
      },
      [&](TCadreEditAnneeEnCours& cadre) {
        cadre.Transaction = nullptr;
        sortie = cadre.LireDonnees();
        return EnvoisAnneeEnCours(base, sortie);
      },
      TexteProfesseurExistant());
}

}  // namespace brevanor
