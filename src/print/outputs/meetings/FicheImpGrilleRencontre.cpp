#include "print/outputs/meetings/FicheImpGrilleRencontre.h"

#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <optional>

#include "kernel/Traduire.h"
#include "model/people/Responsables.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/ModesFiche.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

namespace {

constexpr const char* fgrCleMode = "ImpressionGrille";
// The two modes' nodes: the list's (false) and the grid's (true).
const TModesFiche fgrNoeuds{fgrCleMode, "ImpEnListe", "ImpEnGrille"};
constexpr int fgrHauteurChoix = 44, fgrEcart = 4, fgrLignesIntro = 8;

QString fgrTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fgrGroupe(const char* cle) { return QString::fromStdString(" " + TraduireOuCle(cle) + " "); }

}  // namespace

void TextesEmailPlanningRencontre(TOptionsCibleEmailZOK& options, bool professeurs) {
  const TGenreDestinataireImp propre = professeurs ? destProfesseurs : destResponsables;
  options.SetProposes(BitDestinataire(propre) | BitDestinataire(destAutres));
  options.SetDestinataires(BitDestinataire(propre));
  const std::string titre = TraduireOuCle("FicImpGrilleRencontreParentsElevesPlanningRencontre");
  options.SetTextes(propre, titre, std::string(), titre);
  const std::string autres = titre + " " + TraduireOuCle("WinConstDe") + " " +
                             TexteBaliseImp(professeurs ? baliseNomProfesseur : baliseNomResponsable);
  options.SetTextes(destAutres, autres, std::string(), autres);
}

// ---- Addresses

TValeursBalisesImp TAdressesEmailRencontre::Valeurs(std::uint32_t ressource, std::uint8_t genreImp) {
  if (genreImp != GenreImpResponsable) return TAdressesEmailEmploiBase::Valeurs(ressource, genreImp);
  TValeursBalisesImp v;
  TypeResponsable r;
  if (Base != nullptr && TAccesResponsables::LireArticle(Base, ressource, r))
    v[baliseNomResponsable] = LireTexteCourt(&r.Nom) + " " + LireTexteCourt(&r.Prenoms);
  return v;
}

TAdressesParGenreImp TAdressesEmailRencontre::Adresses(std::uint32_t ressource, std::uint8_t genreImp,
                                                       const TOptionsCibleEmailZOK& options) {
  if (genreImp != GenreImpResponsable) return TAdressesEmailEmploiBase::Adresses(ressource, genreImp, options);
  TAdressesParGenreImp a;
  TypeResponsable r;
  if (Base != nullptr && TAccesResponsables::LireArticle(Base, ressource, r))
    a[destResponsables] = DecouperAdressesImp(LireTexteCourt(&r.EMail));
  a[destAutres] = DecouperAdressesImp(options.AdressesDirect);
  return a;
}

// ---- The dialog

TFicheImpGrilleRencontre::TFicheImpGrilleRencontre(TEnvironnementFicheGrilleRencontre environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  if (Environnement.Rencontres == nullptr) {
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
    return;
  }
  const TListeRessourcesRencontreImp::TComptes c =
      TListeRessourcesRencontreImp::CompterRessources(*Environnement.Rencontres, Environnement.Genre);
  for (std::size_t i = 0; i < 3; ++i) NombresChoix[i] = c[i][0];
  if (NombresChoix[2] == 0) MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpGrilleRencontre::~TFicheImpGrilleRencontre() {
  BVSkinFormImpressionClose();
  Planning = nullptr;
  Email = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpGrilleRencontre* TFicheImpGrilleRencontre::Creer(TEnvironnementFicheGrilleRencontre environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpGrilleRencontre, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpGrilleRencontre>(std::move(environnement));
}

TProprietes& TFicheImpGrilleRencontre::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

TProprietes& TFicheImpGrilleRencontre::NoeudMode() { return fgrNoeuds.Noeud(Sac(), Grille ? 1 : 0); }

std::uint8_t TFicheImpGrilleRencontre::GenreImpRessources() const {
  return Environnement.Genre == GenreRencontreProfesseurs ? GenreImpProfesseur : GenreImpResponsable;
}

void TFicheImpGrilleRencontre::CreerControles() {
  const auto caseACocher = [this](QWidget* parent, const char* nom, const char* cle, int x, int y, int largeur,
                                  std::function<void(bool)> effet) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(QString::fromUtf8(nom));
    c->SetCaption(fgrTexte(cle));
    c->setGeometry(x, y, largeur, 17);
    c->OnClick = [this, c, effet = std::move(effet)](QWidget*) {
      if (EnMiseAJour || Planning == nullptr) return;
      effet(c->Checked());
    };
    return c;
  };
  const auto options = [this]() -> TOptionsRencontre& { return Planning->GetOptions(); };
  // The mode.
  PanelChoixImpression = new TBVSkinGroupBox(this);
  PanelChoixImpression->setObjectName(QStringLiteral("PanelChoixImpression"));
  PanelChoixImpression->SetCaption(fgrGroupe("WinImpressionChoisissezVotreImpression"));
  RBChoixImpListe = new TBVSkinRadioButton(PanelChoixImpression);
  RBChoixImpListe->setObjectName(QStringLiteral("RBChoixImpListe"));
  RBChoixImpListe->SetCaption(fgrTexte("FicImpGrilleRencontreParentsElevesEnListe"));
  RBChoixImpListe->setGeometry(16, 18, 220, 17);
  RBChoixImpListe->OnClick = [this](QWidget*) {
    if (!EnMiseAJour && RBChoixImpListe->Checked()) RBChoixImpListeClick();
  };
  RBChoixImpGrille = new TBVSkinRadioButton(PanelChoixImpression);
  RBChoixImpGrille->setObjectName(QStringLiteral("RBChoixImpGrille"));
  RBChoixImpGrille->SetCaption(fgrTexte("FicImpGrilleRencontreParentsElevesEnGrille"));
  RBChoixImpGrille->setGeometry(260, 18, 260, 17);
  RBChoixImpGrille->OnClick = [this](QWidget*) {
    if (!EnMiseAJour && RBChoixImpGrille->Checked()) RBChoixImpGrilleClick();
  };
  // The planning's head: address, window envelope, introduction.
  GroupBoxEnteteFiche = new TBVSkinGroupBox(this);
  GroupBoxEnteteFiche->setObjectName(QStringLiteral("GroupBoxEnteteFiche"));
  CheckBoxAdresseDesParents = caseACocher(GroupBoxEnteteFiche, "CheckBoxAdresseDesParents",
                                          "FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents", 10, 18, 480,
                                          [this, options](bool v) {
                                            options().AvecAdresse = v;
                                            ActiverEnveloppe();
                                          });
  CheckBoxEnveloppeAFenetre = caseACocher(GroupBoxEnteteFiche, "CheckBoxEnveloppeAFenetre",
                                          "FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre", 30, 38, 460,
                                          [options](bool v) { options().FormatEnveloppe = v; });
  CheckBoxTexteIntroduction = caseACocher(GroupBoxEnteteFiche, "CheckBoxTexteIntroduction",
                                          "FicImpGrilleRencontreParentsElevesTexteIntroduction", 10, 58, 480,
                                          [options](bool v) { options().AvecTexteIntro = v; });
  MemoTexteIntroduction = new TBVSkinMemo(GroupBoxEnteteFiche);
  MemoTexteIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
  MemoTexteIntroduction->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QObject::connect(MemoTexteIntroduction, &QPlainTextEdit::textChanged, MemoTexteIntroduction, [this] {
    if (EnMiseAJour || Planning == nullptr) return;
    // At most eight lines are kept.
    std::vector<std::string> lignes;
    for (const QString& l : MemoTexteIntroduction->toPlainText().split(QLatin1Char('\n')))
      if (lignes.size() < fgrLignesIntro) lignes.push_back(l.toStdString());
    Planning->GetOptions().TexteIntro = std::move(lignes);
  });
  // The planning's body.
  GroupBoxCorpsFiche = new TBVSkinGroupBox(this);
  GroupBoxCorpsFiche->setObjectName(QStringLiteral("GroupBoxCorpsFiche"));
  CheckBoxPrenomProf = caseACocher(GroupBoxCorpsFiche, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf",
                                   10, 18, 480, [this, options](bool v) {
                                     options().AvecPrenomProf = v;
                                     BVSkinCheckBoxInitialePrenomProf->setEnabled(v);
                                   });
  BVSkinCheckBoxInitialePrenomProf =
      caseACocher(GroupBoxCorpsFiche, "BVSkinCheckBoxInitialePrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf",
                  30, 38, 460, [options](bool v) { options().UniquementInitiale = v; });
  CheckBoxClasseEleve = caseACocher(GroupBoxCorpsFiche, "CheckBoxClasseEleve",
                                    "FicImpGrilleRencontreProfesseurImprimerClasseEleve", 10, 18, 480,
                                    [options](bool v) { options().AvecClasse = v; });
  CheckBoxDesiderata = caseACocher(GroupBoxCorpsFiche, "CheckBoxDesiderata",
                                   "FicImpGrilleRencontreProfesseurImprimerDesiderata", 10, 58, 480,
                                   [options](bool v) { options().AvecDesiderata = v; });
  // The grid's layout.
  GroupBoxDisposition = new TBVSkinGroupBox(this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  LabelNombreHeuresParPage = new QLabel(GroupBoxDisposition);
  LabelNombreHeuresParPage->setObjectName(QStringLiteral("LabelNombreHeuresParPage"));
  LabelNombreHeuresParPage->setGeometry(10, 20, 220, 20);
  BoxNombreHeuresParPage = new TBVbsSkinComboBox(GroupBoxDisposition);
  BoxNombreHeuresParPage->setObjectName(QStringLiteral("BoxNombreHeuresParPage"));
  for (int h = 1; h <= 24; ++h) BoxNombreHeuresParPage->addItem(QString::number(h));
  BoxNombreHeuresParPage->setGeometry(240, 20, 60, 20);
  QObject::connect(BoxNombreHeuresParPage, &QComboBox::currentIndexChanged, BoxNombreHeuresParPage, [this](int i) {
    if (!EnMiseAJour && Planning != nullptr && i >= 0) Planning->GetOptions().NombreHeuresParPage = i + 1;
  });
  CheckBoxOccuperEspace = caseACocher(GroupBoxDisposition, "CheckBoxOccuperEspace",
                                      "FicImpGrilleRencontreProfesseurOccuperEspace", 10, 48, 480,
                                      [options](bool v) { options().OptimiserGrille = v; });
}

void TFicheImpGrilleRencontre::FormShow() {
  if (Affiche) return;
  Affiche = true;
  resize(553, 588);
  SetCaption(fgrTexte("FicImpGrilleRencontreParentsElevesImpressionDuPlanningDesRencontres"));
  CreerControles();
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = true;
  QRVCLImprimante1->Contenu_Affichage = true;
  QRVCLImprimante1->Options_Affichage = true;
  QRVCLImprimante1->Charger();
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  // The empty plannings' box in the box of the people to print, under its choices.
  if (TBVSkinRadioButton* choix = QRVCLImprimante1->ChoixDonnee(0); choix != nullptr && choix->parentWidget() != nullptr) {
    CheckBoxAvecPlanningsVides = new TBVSkinCheckBox(choix->parentWidget());
    CheckBoxAvecPlanningsVides->setObjectName(QStringLiteral("CheckBoxAvecPlanningsVides"));
    CheckBoxAvecPlanningsVides->SetCaption(fgrTexte("FicImpGrilleRencontreProfesseurImpPlanningsVides"));
    // The box of the people to print grows by its height and 5 pixels.
    QRVCLImprimante1->HauteurDonneesAjoutee = 17 + 5;
    CheckBoxAvecPlanningsVides->OnClick = [this](QWidget*) {
      if (!EnMiseAJour && Planning != nullptr) Planning->GetOptions().AvecPlanningVide = CheckBoxAvecPlanningsVides->Checked();
    };
  }
  // The e-mail header, bound to each mode's e-mail target.
  if (Environnement.Envoi != nullptr) {
    EnTeteEmail = new TFrameEnTeteEmail();
    EnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
    const TBaliseImp balise =
        Environnement.Genre == GenreRencontreProfesseurs ? baliseNomProfesseur : baliseNomResponsable;
    EnTeteEmail->Modele.Balises = {0, 0, 0, static_cast<std::uint8_t>(1u << balise)};
  }
  InitialiserProprietes();
  CreerRapport();
  LireOptions();
  MettreAJourControles();
  // The panel's pages: the head and body in the contents, the layout in the options.
  QRVCLImprimante1->PlacerDansContenu(GroupBoxEnteteFiche);
  QRVCLImprimante1->PlacerDansContenu(GroupBoxCorpsFiche);
  QRVCLImprimante1->PlacerDansOptions(GroupBoxDisposition);
  QRVCLImprimante1->SetTexteOptions(fgrTexte("FicImpGrilleRencontreProfesseurContenu"));
  if (EnTeteEmail != nullptr) QRVCLImprimante1->PlacerDansParametresEmail(EnTeteEmail);
  TPanneauReglagesImpression& modele = QRVCLImprimante1->Modele();
  modele.OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  modele.PortraitOnClickButton = [this] { ActiverEnveloppe(); };
  modele.PaysageOnClickButton = [this] { ActiverEnveloppe(); };
  PanelChoixImpression->show();
  QRVCLImprimante1->show();
  Disposer();
  QRVCLImprimante1->ActualiserControles();
  ActiverEnveloppe();
}

void TFicheImpGrilleRencontre::InitialiserProprietes() {
  TProprietes& sac = Sac();
  TypeValeurProp v;
  if (!sac.Trouver(fgrCleMode, v) || v.Genre() != tvBoolean) sac.Modifier(fgrCleMode, ValeurPropBooleen(false));
  Grille = sac.LireBooleen(fgrCleMode, false);
  (void)fgrNoeuds.Noeud(sac, 0);
  (void)fgrNoeuds.Noeud(sac, 1);
}

void TFicheImpGrilleRencontre::CreerRapport() {
  // The printable and target of the report that goes are forgotten before it is freed.
  Planning = nullptr;
  Email = nullptr;
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  IRencontresImp& r = *Environnement.Rencontres;
  if (Grille)
    Planning = brevanor::Creer<TImprimableGrilleRencontre>(rapport, Environnement.Genre, r);
  else
    Planning = brevanor::Creer<TImprimableListeRencontre>(rapport, Environnement.Genre, r);
  if (Environnement.Envoi == nullptr) return;
  TZoKPrinter& imprimante =
      Environnement.Impression.Imprimante != nullptr ? *Environnement.Impression.Imprimante : ImprimanteZoK();
  auto email = CreerPossede<TCibleMailImprimanteListe>(&rapport, imprimante);
  Email = email.get();
  Email->Membre = this;
  Email->EnvoiEmploi = Environnement.Envoi;
  Email->EnTeteSansDateNiPage = true;
  if (!AdressesEmail) AdressesEmail = std::make_unique<TAdressesEmailRencontre>(r.Base());
  TOptionsCibleEmail* options = &Email->GetOptionsEmail();
  TPanneauReglagesImpression& modele = QRVCLImprimante1->Modele();
  rapport.AssocierImprimanteListe(modele, std::move(email), options);
  if (TCibleRapport* i = modele.Cibles.GetCible(CibleImpImprimante)) Email->SetOptionsImprimante(*i);
}

void TFicheImpGrilleRencontre::LireOptions() {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Planning == nullptr) return;
  // No page title unless the saved options hold one; the report's title and the e-mail
  // defaults before the saved options replace them.
  Planning->GetOptionsListe().AvecTitre = false;
  rapport->Options().TitreRapport =
      TraduireOuCle(Grille ? "FicImpGrilleRencontreParentsElevesPlanningRencontre" : "FicImpGrilleRencontrePlanningListe");
  if (Email != nullptr)
    TextesEmailPlanningRencontre(Email->OptionsEmailEmploi(), Environnement.Genre == GenreRencontreProfesseurs);
  TProprietes& noeud = NoeudMode();
  rapport->LireOptions(noeud);
  if (EnTeteEmail != nullptr && Email != nullptr) {
    EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsEmailEmploi());
    EnTeteEmail->Modele.LireProprietes(noeud);
    EnTeteEmail->Initialiser();
  }
  Planning->GetOptions().Session = Environnement.Rencontres->SessionCourante();
  // The counts again: a saved choice that holds nobody gives way to one that does.
  QRVCLImprimante1->SetNombreSelection(NombresChoix[0], true);
  QRVCLImprimante1->SetNombreExtraction(NombresChoix[1], true);
  QRVCLImprimante1->SetNombreTout(NombresChoix[2], true);
}

void TFicheImpGrilleRencontre::EcrireOptions() {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr) return;
  TProprietes& sac = Sac();
  sac.Modifier(fgrCleMode, ValeurPropBooleen(Grille));
  sac.Modifier(fgrNoeuds.NomNoeud(Grille ? 1 : 0), ValeurPropProprietes(CreerPossede<TProprietes>()));
  TProprietes& noeud = NoeudMode();
  (void)rapport->EcrireOptions(noeud);
  if (EnTeteEmail != nullptr && EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(noeud);
}

void TFicheImpGrilleRencontre::ActiverEnveloppe() {
  if (CheckBoxEnveloppeAFenetre != nullptr && Planning != nullptr)
    CheckBoxEnveloppeAFenetre->setEnabled(Planning->AvecEnveloppeAFenetre());
}

void TFicheImpGrilleRencontre::MettreAJourControles() {
  if (Planning == nullptr) return;
  EnMiseAJour = true;
  struct TFin {
    bool& Drapeau;
    ~TFin() { Drapeau = false; }
  } fin{EnMiseAJour};
  GroupBoxEnteteFiche->SetCaption(fgrGroupe("FicImpGrilleRencontreParentsElevesEntetePlanning"));
  GroupBoxCorpsFiche->SetCaption(fgrGroupe("FicImpGrilleRencontreParentsElevesCorpsPlanning"));
  GroupBoxDisposition->SetCaption(fgrGroupe("FicImpPlanningRencontreDisposition"));
  LabelNombreHeuresParPage->setText(fgrTexte("FicImpPlanningRencontreNombreHeuresParPage"));
  CheckBoxDesiderata->setVisible(Grille);
  GroupBoxDisposition->setVisible(Grille);
  const bool professeurs = Environnement.Genre == GenreRencontreProfesseurs;
  GroupBoxEnteteFiche->resize(500, professeurs ? 109 : 146);
  CheckBoxAdresseDesParents->setVisible(!professeurs);
  CheckBoxEnveloppeAFenetre->setVisible(!professeurs);
  CheckBoxTexteIntroduction->move(10, professeurs ? 18 : 58);
  MemoTexteIntroduction->setGeometry(10, professeurs ? 42 : 80, 480, 60);
  GroupBoxCorpsFiche->resize(500, professeurs ? 65 : 84);
  CheckBoxPrenomProf->setVisible(!professeurs);
  BVSkinCheckBoxInitialePrenomProf->setVisible(!professeurs);
  CheckBoxClasseEleve->setVisible(professeurs);
  CheckBoxDesiderata->move(10, professeurs ? 38 : 58);
  RBChoixImpGrille->SetCoche(Grille);
  RBChoixImpListe->SetCoche(!Grille);
  TOptionsRencontre& o = Planning->GetOptions();
  if (!Grille) o.AvecDesiderata = false;
  CheckBoxAdresseDesParents->SetCoche(o.AvecAdresse);
  CheckBoxEnveloppeAFenetre->SetCoche(o.FormatEnveloppe);
  CheckBoxTexteIntroduction->SetCoche(o.AvecTexteIntro);
  CheckBoxPrenomProf->SetCoche(o.AvecPrenomProf);
  BVSkinCheckBoxInitialePrenomProf->SetCoche(o.UniquementInitiale);
  BVSkinCheckBoxInitialePrenomProf->setEnabled(o.AvecPrenomProf);
  CheckBoxClasseEleve->SetCoche(o.AvecClasse);
  CheckBoxDesiderata->SetCoche(o.AvecDesiderata);
  CheckBoxOccuperEspace->SetCoche(o.OptimiserGrille);
  if (CheckBoxAvecPlanningsVides != nullptr) CheckBoxAvecPlanningsVides->SetCoche(o.AvecPlanningVide);
  ActiverEnveloppe();
  QStringList lignes;
  for (const std::string& l : o.TexteIntro) lignes.push_back(QString::fromStdString(l));
  MemoTexteIntroduction->setPlainText(lignes.join(QLatin1Char('\n')));
  BoxNombreHeuresParPage->setCurrentIndex(o.NombreHeuresParPage <= 0 ? 0 : std::min(o.NombreHeuresParPage, 24) - 1);
  Disposer();
}

void TFicheImpGrilleRencontre::ChangerMode(bool grille) {
  if (!Affiche || Ferme || grille == Grille) return;
  EcrireOptions();
  Grille = grille;
  CreerRapport();
  LireOptions();
  MettreAJourControles();
  QRVCLImprimante1->ActualiserControles();
}

void TFicheImpGrilleRencontre::RBChoixImpListeClick() { ChangerMode(false); }
void TFicheImpGrilleRencontre::RBChoixImpGrilleClick() { ChangerMode(true); }

bool TFicheImpGrilleRencontre::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Planning == nullptr || Environnement.Rencontres == nullptr) return false;
  // The recipients' confirmation forgotten and the run ended on every path, after the margins
  // came back.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() {
      Rapport.SetDialogueConfirmation({});
      Rapport.TerminerTraitement();
    }
  } garde{*rapport};
  rapport->DebuterTraitement();
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  if (Email != nullptr && panneau.NumeroCible() == CibleImpEmail) {
    TOptionsCibleEmailZOK& o = Email->OptionsEmailEmploi();
    Email->Adresses = AdressesEmail.get();
    Email->Dossier = Environnement.DossierPiecesJointes;
    Email->Imprimante = panneau.Cibles.GetCible(CibleImpImprimante);
    Email->AfficherBilan = Environnement.AfficherBilan ? Environnement.AfficherBilan : [this](const TBilanEmailCours& b) {
      (void)AfficherMessageSkin(false, TexteBilanEmail(b), "", 0, MDBOk, this, 0, 0, 0, true);
    };
    rapport->SetDialogueConfirmation([this, &o] {
      if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(o);
      TModeleDestinatairesEmail destinataires(o, true, false);
      return ExecuterDestinatairesEmail(destinataires, this);
    });
  }
  std::optional<TPorteeMargesEnveloppe> marges;
  if (Planning->GetOptions().FormatEnveloppe && Planning->AvecEnveloppeAFenetre()) marges.emplace(*rapport);
  Planning->SetRessources(
      RessourcesPlanningRencontre(*Environnement.Rencontres, panneau.ChoixDonnees(), Environnement.Genre));
  return rapport->Lancer(bouton == 1);
}

void TFicheImpGrilleRencontre::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpGrilleRencontre::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche) return;
  Ferme = true;
  EcrireOptions();
}

// ---- The e-mail target's member

bool TFicheImpGrilleRencontre::AAdresse(std::uint32_t ressource) const {
  if (Email == nullptr || AdressesEmail == nullptr) return false;
  const TOptionsCibleEmailZOK& o = Email->OptionsEmailEmploi();
  const TAdressesParGenreImp a = AdressesEmail->Adresses(ressource, GenreImpRessources(), o);
  for (std::size_t k = 0; k < a.size(); ++k)
    if ((o.Destinataires() & (1u << k)) != 0 && !a[k].empty()) return true;
  return false;
}

bool TFicheImpGrilleRencontre::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                               std::string& nom) {
  if (Planning == nullptr) return false;
  ressource = Planning->RessourceDePage(page);
  if (ressource == 0) return false;
  genre = GenreImpRessources();
  bool nouveau = false;
  nom = Planning->GetNomDocument(page, nouveau);
  return true;
}

bool TFicheImpGrilleRencontre::PreparerEnvoi() {
  if (Planning == nullptr) return false;
  RessourcesRun.Vider();
  RessourcesRun.AjouterTable(Planning->Ressources);
  TTableRessourcesImp avec(16);
  for (std::int32_t i = 0; i < RessourcesRun.Nombre(); ++i)
    if (AAdresse(RessourcesRun.GetNumero(i))) avec.Ajouter(RessourcesRun.GetNumero(i), RessourcesRun.GetGenre(i));
  Planning->SetRessources(avec);
  return avec.Nombre() > 0;
}

void TFicheImpGrilleRencontre::MettreEnPageCopie(std::size_t) {
  if (Planning == nullptr || Email == nullptr) return;
  const bool tous = Email->OptionsEmailEmploi().Mode == 2;
  TTableRessourcesImp papier(16);
  for (std::int32_t i = 0; i < RessourcesRun.Nombre(); ++i)
    if (tous || !AAdresse(RessourcesRun.GetNumero(i))) papier.Ajouter(RessourcesRun.GetNumero(i), RessourcesRun.GetGenre(i));
  Planning->SetRessources(papier);
  if (papier.Nombre() > 0) Rapport()->Calculer();
}

void TFicheImpGrilleRencontre::ApresCopies() {
  if (Planning != nullptr) Planning->SetRessources(RessourcesRun);
}

std::vector<std::string> TFicheImpGrilleRencontre::SansAdresse() {
  std::vector<std::string> noms;
  if (Email == nullptr || Planning == nullptr ||
      (Email->OptionsEmailEmploi().Destinataires() & BitDestinataire(destAutres)) != 0)
    return noms;
  TNetBase* base = Environnement.Rencontres->Base();
  for (std::int32_t i = 0; i < RessourcesRun.Nombre(); ++i) {
    const std::uint32_t n = RessourcesRun.GetNumero(i);
    if (AAdresse(n)) continue;
    if (Environnement.Genre == GenreRencontreProfesseurs) {
      noms.push_back(NomProfesseurRencontre(base, n, 2));
      continue;
    }
    TypeResponsable r;
    if (base != nullptr && TAccesResponsables::LireArticle(base, n, r))
      noms.push_back(LireTexteCourt(&r.Nom) + " " + LireTexteCourt(&r.Prenoms));
  }
  return noms;
}

// ---- Layout

void TFicheImpGrilleRencontre::Disposer() {
  if (QRVCLImprimante1 == nullptr) return;
  const QRect r = contentsRect();
  PanelChoixImpression->setGeometry(r.left() + 8, r.top() + fgrEcart, std::max(0, r.width() - 16), fgrHauteurChoix);
  const int haut = r.top() + fgrEcart + fgrHauteurChoix + fgrEcart;
  QRVCLImprimante1->setGeometry(r.left(), haut, r.width(), std::max(0, r.top() + r.height() - haut));
  // The contents page holds the head and body groups in place of the list columns.
  if (TBVSkinTransfert* transfert = QRVCLImprimante1->Transfert(); transfert != nullptr && transfert->parentWidget())
    transfert->parentWidget()->hide();
  const int largeur = std::max(0, QRVCLImprimante1->width() - 24);
  GroupBoxEnteteFiche->setGeometry(4, 4, largeur, GroupBoxEnteteFiche->height());
  GroupBoxCorpsFiche->setGeometry(4, 4 + GroupBoxEnteteFiche->height() + fgrEcart, largeur, GroupBoxCorpsFiche->height());
  GroupBoxDisposition->setGeometry(4, 4, largeur, 76);
  MemoTexteIntroduction->resize(std::max(0, largeur - 20), MemoTexteIntroduction->height());
  // The empty plannings' box 42 pixels under the top of the box of the people to print.
  if (CheckBoxAvecPlanningsVides != nullptr) {
    QWidget* client = CheckBoxAvecPlanningsVides->parentWidget();
    CheckBoxAvecPlanningsVides->setGeometry(10, std::max(0, 42 - client->y()), std::max(0, client->width() - 20), 17);
    CheckBoxAvecPlanningsVides->show();
  }
}

void TFicheImpGrilleRencontre::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpGrilleRencontre::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpGrilleRencontre::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
