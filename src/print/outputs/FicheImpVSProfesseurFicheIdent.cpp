/*
 * Lets one print dialog serve three choices over a single settings panel: the teachers' list,
 * their personal sheets and their statements of service. The base dialog's report stays alive for
 * the statements, while the other two get a report built on demand in RapportAutre. ChangerChoix
 * saves the options of the choice being left, binds the panel to the new report and loads its
 * options; AdapterPanneau then shows the controls that fit. Closing goes back to the statement's
 * report first, because that is the one the base dialog writes. In an e-mail run the target calls
 * back into this class for its rows and names.
 */
#include "print/outputs/FicheImpVSProfesseurFicheIdent.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/FicheImpFicheIdentite.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

// Offers two kinds of recipient but ticks only the teachers. Their texts are fixed, while those
// for the others carry the teacher's name tag. LierRapportEtat calls this at each binding, before
// saved options are read, so these texts are defaults that saved ones can replace.
void TextesEmailEtatServices(TOptionsCibleEmailZOK& options) {
  options.SetProposes(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  options.SetDestinataires(BitDestinataire(destProfesseurs));
  options.SetTextes(destProfesseurs, "Vos états de services", "Veuillez trouver vos états de services",
                    "Vos états de services");
  const std::string balise = TexteBaliseImp(baliseNomProfesseur);
  const std::string objet = "Etats de services de " + balise;
  options.SetTextes(destAutres, objet, "Veuillez trouver les états de services de " + balise, objet);
}

namespace {
// Passes the same reference through without moving anything; it exists so that a missing column
// service throws before the base constructor's argument dereferences the pointer.
TEnvironnementFicheVS&& fvsAvecColonnes(TEnvironnementFicheVS&& e) {
  if (e.Colonnes == nullptr) throw std::invalid_argument("TFicheImpVSProfesseurFicheIdent: no printed columns");
  return std::move(e);
}
}  // namespace

// std::move is only a cast here, as the next constructor takes a reference. The environment is
// therefore still whole when its fields are read for the content, whatever order the arguments are
// evaluated in.
TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS environnement, QWidget* owner)
    : TFicheImpVSProfesseurFicheIdent(std::move(environnement),
                                      std::make_unique<TContenuEtatServicesImp>(environnement.Base, environnement.Sources,
                                                                                environnement.Enseignement,
                                                                                environnement.Fenetre),
                                      owner) {}

// Takes the raw pointer beside the owning one, because the base dialog takes ownership and this
// class still needs to reach the content under its own type.
TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement,
                                                                 std::unique_ptr<TContenuEtatServicesImp>&& contenu,
                                                                 QWidget* owner)
    : TFicheImpVSProfesseurFicheIdent(std::move(environnement), contenu.get(), std::move(contenu), owner) {}

// The environment is really moved only into the Environnement member, after the base has read
// Colonnes, Mode and Base from it. Contenu keeps the raw pointer, since the unique_ptr is empty by
// then.
TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement,
                                                                 TContenuEtatServicesImp* brut,
                                                                 std::unique_ptr<TContenuEtatServicesImp>&& contenu,
                                                                 QWidget* owner)
    : TFicheImpRessourceListe(DeclarationEtatServices, std::move(contenu), *fvsAvecColonnes(std::move(environnement)).Colonnes,
                              environnement.Mode, environnement.Base, owner),
      Environnement(std::move(environnement)), Contenu(brut) {}

// The options are written while this dialog still answers for its own.
TFicheImpVSProfesseurFicheIdent::~TFicheImpVSProfesseurFicheIdent() {
  // Once this body ends, virtual calls resolve to the base class, and OptionsEcrites would no
  // longer add the e-mail header and the other choices' options. The column manager is released
  // last, while the panel can still be given its former one.
  PreparerFermeture();
  BVSkinFormImpressionClose();
  LibererGestionnaire();
}

TFicheImpVSProfesseurFicheIdent* TFicheImpVSProfesseurFicheIdent::Creer(TEnvironnementFicheVS environnement) {
  // The design is registered under the dialog's class name before the window is created.
  EnregistrerConstructeurFenetreArrondie(DeclarationEtatServices.ClasseDialogue, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpVSProfesseurFicheIdent>(std::move(environnement));
}

// The base prepares the output first, because the binding and the header both work on it. Without
// a sending service no header is made and the base's preparation stands as it is.
void TFicheImpVSProfesseurFicheIdent::SortiePreparee() {
  TFicheImpRessourceListe::SortiePreparee();
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || Environnement.Envoi == nullptr) return;
  LierRapportEtat();
  // The e-mail header: the teacher's name for the other recipients.
  EnTeteEmail = new TFrameEnTeteEmail();
  EnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
  EnTeteEmail->Modele.Balises = {0, 0, 0, static_cast<std::uint8_t>(1u << baliseNomProfesseur)};
  // LierRapportEtat has just made Email, so it is not null here. That call could not hand over the
  // options itself, as the header did not exist yet.
  EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsEmailEmploi());
  if (TProprietes* sac = SacOptions()) EnTeteEmail->Modele.LireProprietes(*sac);
  EnTeteEmail->Initialiser();
  z->Forme().PlacerDansParametresEmail(EnTeteEmail);
}

// Binds the statement's report to the panel, at the preparation and again each time the dialog
// returns to this choice. Each binding with a sending service makes a new e-mail target, so Email
// and the header's options pointer are renewed; the address source is made once and kept.
void TFicheImpVSProfesseurFicheIdent::LierRapportEtat() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  TPanneauReglagesImpression& modele = z->Forme().Modele();
  if (Environnement.Envoi == nullptr) {
    z->RapportListe().AssocierImprimanteListe(modele);
    return;
  }
  // The e-mail target over the printer's options, its texts before the saved options are read.
  auto email = CreerPossede<TCibleMailImprimanteListe>(&z->RapportListe(), z->Services().Imprimante);
  Email = email.get();
  Email->Membre = this;
  Email->EnvoiEmploi = Environnement.Envoi;
  if (!AdressesEmail) AdressesEmail = std::make_unique<TAdressesEmailEmploiBase>(Environnement.Base);
  // Both this pointer and Email are taken before the target is moved away; afterwards the local
  // owner is empty.
  TOptionsCibleEmail* options = &Email->GetOptionsEmail();
  z->RapportListe().AssocierImprimanteListe(modele, std::move(email), options);
  if (TCibleRapport* i = modele.Cibles.GetCible(CibleImpImprimante)) Email->SetOptionsImprimante(*i);
  TextesEmailEtatServices(Email->OptionsEmailEmploi());
  if (EnTeteEmail != nullptr) EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsEmailEmploi());
}

// ---- The choices

void TFicheImpVSProfesseurFicheIdent::showEvent(QShowEvent* e) {
  TFicheImpRessourceListe::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpVSProfesseurFicheIdent::FormShow() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  TProprietes* sac = SacOptions();
  // Runs once. If the output or the options bag is not there yet, ChoixPrets stays false and a
  // later show tries again.
  if (ChoixPrets || z == nullptr || sac == nullptr) return;
  ChoixPrets = true;
  Choix.Lire(*sac);
  // Noeuds works on copies of the list's and the sheets' options, so switching between choices
  // leaves the dialog's bag alone until OptionsEcrites puts them back.
  Noeuds = CreerPossede<TProprietes>();
  for (const char* nom : {"Liste", "Fiche"})
    Noeuds->Modifier(nom, ValeurPropProprietes(sac->Lire(nom).Proprietes()->Copier()));
  Donnees = std::make_unique<TDonneesFicheRenseignementBase>(Environnement.Base);
  Organisateur = std::make_unique<TListeParametrableOrganisateur>(z->Organisateur().Modele());
  // The statement's column manager and titles are remembered here so that LibererGestionnaire can
  // restore them after the list has used its own.
  GestionnaireEtat = z->Forme().Modele().Gestionnaire;
  TitresEtat = z->Organisateur().TitreColonne;
  // The choice's group and its three buttons, at the dialog's top.
  GBChoixImpression = new TBVSkinGroupBox(this);
  GBChoixImpression->setObjectName(QStringLiteral("GBChoixImpression"));
  GBChoixImpression->SetCaption(
      QString::fromStdString(" " + TraduireOuCle("WinImpressionChoisissezVotreImpression") + " "));
  const auto bouton = [this](TBVSkinRadioButton*& rb, const char* nom, const char* cle, int x, int largeur) {
    rb = new TBVSkinRadioButton(GBChoixImpression);
    rb->setObjectName(QString::fromLatin1(nom));
    rb->SetCaption(QString::fromStdString(TraduireOuCle(cle)));
    rb->setGeometry(x, 18, largeur, 17);
    // rb is captured by value, which copies the button pointer just assigned and not the reference
    // parameter, so the handler stays valid after this lambda returns. Only the button that
    // becomes checked acts; the one losing its check is ignored.
    rb->OnClick = [this, rb](QWidget*) {
      if (rb->Checked()) RBChoiximpClick();
    };
  };
  // Each button starts 4 pixels after the one before it: 12 + 100 = 112, so the next is at 116,
  // and 116 + 220 = 336 puts the last at 340. Widening one means shifting those after it.
  bouton(RBChoixListe, "RBChoixListe", "WinConstListe", 12, 100);
  bouton(RBChoixFiche, "RBChoixFiche", "WinGroupeDeTravilDonneeCoordonnesPersonnelle", 116, 220);
  bouton(RBChoixFicheVS, "RBChoixFicheVS", "FicheImpVSProfesseurFicheIdentEtatsServices", 340, 190);
  GBChoixImpression->show();
  const std::int32_t ouvert = Choix.Choix;
  if (ouvert != TChoixFicheVS::ChoixEtat) ChangerChoix(ouvert, true);
  RBChoixListe->SetCoche(ouvert == TChoixFicheVS::ChoixListe);
  RBChoixFiche->SetCoche(ouvert == TChoixFicheVS::ChoixFiche);
  RBChoixFicheVS->SetCoche(ouvert == TChoixFicheVS::ChoixEtat);
  AdapterPanneau();
  DisposerChoix();
}

void TFicheImpVSProfesseurFicheIdent::RBChoiximpClick() {
  // Ignored before FormShow is ready and once closing has begun, when the panel has been bound to
  // the statement's report for writing.
  if (!ChoixPrets || Fermeture) return;
  const std::int32_t c = RBChoixListe->Checked()   ? TChoixFicheVS::ChoixListe
                         : RBChoixFiche->Checked() ? TChoixFicheVS::ChoixFiche
                                                   : TChoixFicheVS::ChoixEtat;
  // A click on the choice already held must not rebuild its report.
  if (c == Choix.Choix) return;
  ChangerChoix(c, false);
  AdapterPanneau();
}

// Order matters here: the old choice is saved while Choix still names it and its report exists,
// the list's column manager leaves the panel, and only then does Choix change. CreerRapportChoix
// reads the new value to pick the printable.
void TFicheImpVSProfesseurFicheIdent::ChangerChoix(std::int32_t choix, bool ouverture) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  // The old choice's options.
  if (Choix.Choix == TChoixFicheVS::ChoixEtat) {
    SacEtat = CreerPossede<TProprietes>();
    if (ouverture && SacOptions() != nullptr) {
      SacEtat = SacOptions()->Copier();
    } else {
      (void)z->RapportListe().EcrireOptions(*SacEtat);
      // The statement's own part only: OptionsEcrites would also nest the list's and the sheets'
      // options in this snapshot.
      OptionsEcritesEtat(*SacEtat);
    }
  } else if (RapportAutre) {
    Choix.Enregistrer(*Noeuds, *RapportAutre);
  }
  LibererGestionnaire();
  Choix.Choix = choix;
  if (choix == TChoixFicheVS::ChoixEtat) {
    // The statement's report holds the panel again, the other report goes.
    ImprimableListe = nullptr;
    // Both printables belong to RapportAutre, so their pointers are cleared before it is
    // destroyed.
    ImprimableFiches = nullptr;
    // The panel is bound to the statement's report before the other report goes, so it is not left
    // with a report that no longer exists.
    LierRapportEtat();
    if (RapportAutre) RapportAutre->Panneau = nullptr;
    RapportAutre.reset();
    if (SacEtat) {
      // Read after the binding, because LierRapportEtat has just reset the e-mail texts to their
      // defaults. The header must reread them too, as it now points to a new target's options.
      z->RapportListe().LireOptions(*SacEtat);
      if (EnTeteEmail != nullptr) {
        EnTeteEmail->Modele.LireProprietes(*SacEtat);
        EnTeteEmail->Initialiser();
      }
    }
    return;
  }
  CreerRapportChoix();
  // The new report exists and holds the panel at this point, so the saved options apply to it.
  Choix.LireOptions(*Noeuds, *RapportAutre);
  if (choix == TChoixFicheVS::ChoixFiche) {
    z->Forme().SetTitre(std::string());
    z->Forme().SetAvecTitre(false);
  }
}

// Makes a fresh report for the list or the sheets, with the context, header texts and services of
// the statement's report. It replaces any earlier one, so going from the list to the sheets passes
// through here without binding the statement's report in between.
void TFicheImpVSProfesseurFicheIdent::CreerRapportChoix() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  TRapportOldListeZOK& etat = z->RapportListe();
  const TOptionsRapport& o = etat.Options();
  const TTextesEnTeteRapport textes{o.TexteEtablissement, o.TexteBase, o.NomProduit, o.TraceDebug};
  ImprimableListe = nullptr;
  ImprimableFiches = nullptr;
  auto nouveau = CreerPossede<TRapportListeZOK>(etat.Contexte, textes, z->Services());
  if (Choix.Choix == TChoixFicheVS::ChoixListe) {
    // The list prints from the same Organisateur that AdapterPanneau gives to its column manager,
    // so the columns arranged in the panel are the printed ones.
    ImprimableListe = brevanor::Creer<TImprimableListeProfVS>(*nouveau, Environnement.Base, *Organisateur,
                                                              Environnement.Colonnes->Catalogue(), Environnement.Mode);
  } else {
    ImprimableFiches = brevanor::Creer<TImprimableFicheRenseignement>(*nouveau, Environnement.Base, *Donnees);
    ImprimableFiches->Image = [this](std::string_view nom) -> const IImageImp* {
      // An image is loaded when its name is first asked for and kept in ImagesChoix, so the
      // returned pointer outlives the call and repeated requests do not reload it.
      auto it = ImagesChoix.find(nom);
      if (it == ImagesChoix.end())
        it = ImagesChoix.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
      return it->second.get();
    };
  }
  // The panel frees the statement's targets, its e-mail target with them.
  Email = nullptr;
  nouveau->AssocierImprimanteListe(z->Forme().Modele());
  (void)etat.SetCible(nullptr, 0);
  // The replaced report loses its panel pointer before the assignment destroys it, as the panel
  // now works with the new report.
  if (RapportAutre) RapportAutre->Panneau = nullptr;
  RapportAutre = std::move(nouveau);
}

// Gives the panel back the statement's manager and titles, but only if it still holds ours. It may
// be called when nothing is installed, since both resets are then no-ops. The panel's manager goes
// first because it was built on GestionnaireListe.
void TFicheImpVSProfesseurFicheIdent::LibererGestionnaire() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z != nullptr && GestionnairePanneau && z->Forme().Modele().Gestionnaire == GestionnairePanneau.get()) {
    z->Forme().SetGestionnaireColonnes(GestionnaireEtat);
    z->Organisateur().TitreColonne = TitresEtat;
  }
  GestionnairePanneau.reset();
  GestionnaireListe.reset();
}

void TFicheImpVSProfesseurFicheIdent::AdapterPanneau() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  TBVSkinImprimanteListe& panneau = z->Forme();
  const std::int32_t c = Choix.Choix;
  const bool liste = c == TChoixFicheVS::ChoixListe, etat = c == TChoixFicheVS::ChoixEtat;
  // The settings follow from two flags. For the sheets both are false: no title or content page,
  // no member options, but the margin choice and one PDF per resource are offered.
  panneau.SetTitreActif(liste);
  panneau.AvecChoixMarges = !etat;
  panneau.AffichagePDFUnDocumentParRessource = !liste;
  panneau.Contenu_Affichage = liste;
  panneau.Options_Affichage = etat;
  // The parent box is switched rather than the control, so that its frame goes with it.
  for (QWidget* w : ControlesMembre)
    if (QWidget* boite = w->parentWidget()) boite->setVisible(etat);
  z->Organisateur().setVisible(liste);
  // Any earlier manager is removed before a new one is installed; otherwise the panel would still
  // point to it when the assignment below frees it.
  LibererGestionnaire();
  if (liste && Environnement.Colonnes != nullptr) {
    IServicesColonnesImprimees* colonnes = Environnement.Colonnes;
    const std::uint8_t mode = Environnement.Mode;
    // The columns titled as the teachers' display titles them, the catalogue's titles for
    // the others.
    z->Organisateur().TitreColonne = [colonnes, mode, entetes = Environnement.EnTetesAffichage](
                                         const std::string& identifiant) {
      std::uint32_t numero = 0;
      if (!TrouverColonneImprimee(colonnes->Catalogue(), mode, ListeImpProfesseurs, identifiant, numero))
        return identifiant;
      const TLigneCatalogueColonne l = colonnes->Catalogue().Lire(numero);
      if (std::optional<std::string> affiche = TitreColonneListeProfesseurs(entetes, identifiant, l)) return *affiche;
      return l.TitreLong.empty() ? l.TitreCourt : l.TitreLong;
    };
    GestionnaireListe = std::make_unique<TGestionnaireColonnes>(*colonnes, z->Transfert(), ListeImpProfesseurs, mode,
                                                                Organisateur.get());
    GestionnaireListe->Initialiser(nullptr);
    GestionnairePanneau = std::make_unique<TGestionnaireColonnesImp>(*GestionnaireListe);
    panneau.SetGestionnaireColonnes(GestionnairePanneau.get());
  }
  panneau.ActualiserControles();
  // The layout page shown first, the pages of the other choice's tabs hidden with them.
  if (TBVbsSkinPageControl* pages = panneau.Pages()) {
    // Another visible page is activated first, so that going to page 0 is a change even when it
    // was already active. If pages 1 to 4 are all hidden, only the final call happens.
    for (int i = 1; i < 5; ++i)
      if (panneau.Page(i) != nullptr && panneau.Page(i)->TabVisible()) {
        pages->SetActivePage(panneau.Page(i));
        break;
      }
    pages->SetActivePage(panneau.Page(0));
  }
  DisposerChoix();
}

void TFicheImpVSProfesseurFicheIdent::DisposerChoix() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  // Before FormShow has made the group, the base dialog's layout is left alone.
  if (GBChoixImpression == nullptr || z == nullptr) return;
  const QRect r = contentsRect();
  // With a contents area 600 wide starting at 0, the group sits at x = 8 with a width of 584, and
  // the panel starts 4 pixels below it. The max calls keep sizes from going negative, as a width
  // of 10 would give -6.
  GBChoixImpression->setGeometry(r.left() + 8, r.top() + 4, std::max(0, r.width() - 16), HauteurChoix);
  const int haut = r.top() + 4 + HauteurChoix + 4;
  z->Panneau()->setGeometry(r.left(), haut, r.width(), std::max(0, r.top() + r.height() - haut));
}

void TFicheImpVSProfesseurFicheIdent::resizeEvent(QResizeEvent* e) {
  TFicheImpRessourceListe::resizeEvent(e);
  // After the base's own handling, so that the panel keeps its place below the group.
  DisposerChoix();
}

void TFicheImpVSProfesseurFicheIdent::PreparerFermeture() {
  if (!ChoixPrets || Fermeture) return;
  Fermeture = true;
  // Kept before the switch below sets Choix to the statement, otherwise the dialog would reopen on
  // that choice every time. The switch also saves the options of the choice being left into
  // Noeuds.
  ChoixFerme = Choix.Choix;
  // The statement's report bound again with its options, so that the closing writes them.
  if (Choix.Choix != TChoixFicheVS::ChoixEtat) ChangerChoix(TChoixFicheVS::ChoixEtat, false);
}

void TFicheImpVSProfesseurFicheIdent::closeEvent(QCloseEvent* e) {
  PreparerFermeture();
  TFicheImpRessourceListe::closeEvent(e);
}

bool TFicheImpVSProfesseurFicheIdent::Imprimer(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return false;
  TPanneauReglagesImpression& panneau = z->Forme().Modele();
  // Fixed at the start of the run, because the e-mail callbacks use it later to fetch their rows
  // and names.
  ChoixRun = panneau.ChoixDonnees();
  if (Choix.Choix != TChoixFicheVS::ChoixEtat) {
    const TAfficherMessageImp afficher = z->RapportListe().Contexte.AfficherMessage;
    return ExecuterImpressionIdentite([this, bouton] { return ImprimerChoix(bouton); }, ImprimableFiches, afficher);
  }
  TRapportOldListeZOK& rapport = z->RapportListe();
  // Runs to any target other than e-mail need none of the callbacks set up below.
  if (Email == nullptr || panneau.NumeroCible() != CibleImpEmail) return TFicheImpRessourceListe::Imprimer(bouton);
  // The recipients asked before the run; the confirmation forgotten on every path.
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    std::vector<TLigneListeRessource>& Lignes;
    ~TGarde() {
      Rapport.SetDialogueConfirmation({});
      Lignes.clear();
    }
  } garde{rapport, LignesEmail};
  TOptionsCibleEmailZOK& o = Email->OptionsEmailEmploi();
  Email->Adresses = AdressesEmail.get();
  Email->Dossier = Environnement.DossierPiecesJointes;
  Email->Imprimante = panneau.Cibles.GetCible(CibleImpImprimante);
  Email->AfficherBilan = Environnement.AfficherBilan ? Environnement.AfficherBilan : [this](const TBilanEmailCours& b) {
    (void)AfficherMessageSkin(false, TexteBilanEmail(b), "", 0, MDBOk, this, 0, 0, 0, true);
  };
  // The lambda refers to the local o and to this dialog, which is why the guard must remove it
  // from the report before the function returns. A chooser supplied by the environment takes the
  // place of the built-in recipients dialog.
  rapport.SetDialogueConfirmation([this, &o] {
    if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(o);
    TModeleDestinatairesEmail destinataires(o, true, true);
    return ExecuterDestinatairesEmail(destinataires, this);
  });
  return TFicheImpRessourceListe::Imprimer(bouton);
}

bool TFicheImpVSProfesseurFicheIdent::ImprimerChoix(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  TRapportListeZOK* rapport = RapportAutre.get();
  if (z == nullptr || rapport == nullptr || Environnement.Sources == nullptr) return false;
  struct TGarde {
    TRapportListeZOK& Rapport;
    TImprimableListeProfVS* Liste;
    ~TGarde() {
      // The table is declared after the guard and so is destroyed before it; the list's pointer is
      // cleared here without being read.
      if (Liste != nullptr) Liste->Ressources = nullptr;
      Rapport.TerminerTraitement();
    }
  } garde{*rapport, ImprimableListe};
  rapport->DebuterTraitement();
  // The table lives until the run has ended.
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(*Environnement.Sources, ChoixListeImpProfesseurs,
                                    static_cast<std::uint8_t>(z->Forme().Modele().ChoixDonnees()), &table);
  // CreerRapportChoix sets one of the two printables and clears the other, so the first test
  // settles which one receives the table.
  if (ImprimableListe != nullptr) ImprimableListe->Ressources = &table;
  else if (ImprimableFiches != nullptr) ImprimableFiches->DefinirRessources(table);
  else return false;
  return rapport->Lancer(bouton == 1);
}

void TFicheImpVSProfesseurFicheIdent::OptionsEcritesEtat(TProprietes& sac) {
  TFicheImpRessourceListe::OptionsEcrites(sac);
  if (EnTeteEmail != nullptr && EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(sac);
}

void TFicheImpVSProfesseurFicheIdent::OptionsEcrites(TProprietes& sac) {
  OptionsEcritesEtat(sac);
  // If the choices were not set up, the saved list and sheet options are left as they are.
  if (!ChoixPrets || !Noeuds) return;
  // The list's and the sheets' options, and the choice the dialog reopens on.
  for (const char* nom : {"Liste", "Fiche"})
    sac.Modifier(nom, ValeurPropProprietes(Noeuds->Lire(nom).Proprietes()->Copier()));
  // A separate object is used because Choix already names the statement by now; ChoixFerme holds
  // what the user had selected.
  TChoixFicheVS dernier;
  dernier.Choix = ChoixFerme;
  dernier.EcrireChoix(sac);
}

// ---- The e-mail target's member

void TFicheImpVSProfesseurFicheIdent::Disposer(std::vector<TLigneListeRessource> lignes) {
  TImprimableEtatServices* imprimable = Contenu->ImprimableEtat();
  TRapportOldListeZOK* rapport = Contenu->RapportEtat();
  if (imprimable == nullptr || rapport == nullptr) return;
  if (LignesRun == nullptr) LignesRun = imprimable->LignesRun();
  LignesEmail = std::move(lignes);
  imprimable->SetLignes(&LignesEmail);
  // None: the no-data exception, which the target takes as nothing to send or print.
  (void)rapport->SetNombreLignes(static_cast<std::int32_t>(LignesEmail.size()));
}

bool TFicheImpVSProfesseurFicheIdent::PreparerEnvoi() {
  Disposer(Contenu->Lignes(ChoixRun, 0, &Email->OptionsEmailEmploi()));
  return !LignesEmail.empty();
}

std::size_t TFicheImpVSProfesseurFicheIdent::CopiesPapier() { return 1; }

// Replaces the rows set for the sending with those of the paper copy, then lays the pages out
// again, since the earlier layout belongs to other rows.
void TFicheImpVSProfesseurFicheIdent::MettreEnPageCopie(std::size_t) {
  Disposer(Contenu->Lignes(ChoixRun, 1, &Email->OptionsEmailEmploi()));
  Contenu->RapportEtat()->Calculer();
}

// Puts the run's own rows back and forgets them, so that the next run records its original afresh.
// Without this the printable would still point to LignesEmail, which Imprimer empties on leaving.
void TFicheImpVSProfesseurFicheIdent::ApresCopies() {
  if (TImprimableEtatServices* imprimable = Contenu->ImprimableEtat(); imprimable != nullptr && LignesRun != nullptr)
    imprimable->SetLignes(LignesRun);
  LignesRun = nullptr;
}

// Subtracts the teachers kept under the e-mail options from all those of the run. With all = {3,
// 5, 8} and kept = {3, 8}, only the name of 5 is returned, in the order of the full list. When the
// other recipients are selected, the result is empty.
std::vector<std::string> TFicheImpVSProfesseurFicheIdent::SansAdresse() {
  std::vector<std::string> noms;
  if (Email == nullptr || (Email->OptionsEmailEmploi().Destinataires() & BitDestinataire(destAutres)) != 0) return noms;
  const std::vector<std::uint32_t> tous = Contenu->Professeurs(ChoixRun);
  const std::vector<std::uint32_t> avec = ProfesseursFicheVS(Environnement.Base, tous, 0, &Email->OptionsEmailEmploi());
  for (std::uint32_t p : tous)
    if (std::find(avec.begin(), avec.end(), p) == avec.end())
      noms.push_back(TAccesProfesseurs::GetNomFormate(Environnement.Base, p, 2));
  return noms;
}

// The output parameters are written only when the page has a resource; on false the caller's
// values are unchanged.
bool TFicheImpVSProfesseurFicheIdent::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                                      std::string& nom) {
  TImprimableEtatServices* imprimable = Contenu->ImprimableEtat();
  if (imprimable == nullptr) return false;
  const std::optional<TRessourceImp> r = imprimable->RessourceDeLaPage(page);
  if (!r) return false;
  ressource = r->first;
  genre = r->second;
  nom = TAccesProfesseurs::GetNomFormate(Environnement.Base, ressource, 2);
  return true;
}

}  // namespace brevanor
