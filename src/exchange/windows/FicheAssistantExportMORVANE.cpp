#include "exchange/windows/FicheAssistantExportMORVANE.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <QPainter>
#include <filesystem>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/reference/Etablissements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/settings/Reglages.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/parameters/models/PageAnneeScolaire.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RSA_Titre{"FicheAssistantExportMORVANE_RS_Titre", "Export vers MORVANE"};
constexpr TChaineDeRessource RSA_Etapes{"FicheAssistantExportMORVANE_RS_Etapes", "LES ETAPES"};
constexpr TChaineDeRessource RSA_VoirNonExportables{"FicheAssistantExportMORVANE_RS_VoirNonExportables",
                                                   "Voir les cours non exportables"};
constexpr TChaineDeRessource RSA_TousExportables{"FicheAssistantExportMORVANE_RS_TousExportables",
                                                "Tous les cours \"A exporter\" sont exportables."};
constexpr TChaineDeRessource RSA_Parcourir{"FicheAssistantExportMORVANE_RS_Parcourir", "&Parcourir"};
constexpr TChaineDeRessource RSA_Ecrire{"FicheAssistantExportMORVANE_RS_Ecrire", "Ecrire les fichiers dbf >>"};
constexpr TChaineDeRessource RSA_Repertoire{"FicheAssistantExportMORVANE_RS_Repertoire",
                                           "Choisissez le répertoire de destination des fichiers DBF :"};
constexpr TChaineDeRessource RSA_TitreRepertoire{"FicheAssistantExportMORVANE_RS_TitreRepertoire",
                                                "Répertoire de destination pour l'export"};
constexpr TChaineDeRessource RSA_Valider{"FicheAssistantExportMORVANE_RS_Valider", "Valider"};
constexpr TChaineDeRessource RSA_Termine{"FicheAssistantExportMORVANE_RS_Termine",
                                        "La procédure d'export vers MORVANE est terminée."};
constexpr TChaineDeRessource RSA_Generes{"FicheAssistantExportMORVANE_RS_Generes",
                                        "Les fichiers DBF ont été générés dans le répertoire :"};
constexpr TChaineDeRessource RSA_Importer{"FicheAssistantExportMORVANE_RS_Importer",
                                         "Vous pouvez procéder à l'import des fichiers dans MORVANE."};
constexpr TChaineDeRessource RSA_Probleme{"FicheAssistantExportMORVANE_RS_Probleme",
                                         "ZOK a rencontré un problème pendant l'écriture des fichiers DBF."};
constexpr TChaineDeRessource RSA_ChangementImpossible{"FicheAssistantExportMORVANE_RS_ChangementImpossible",
                                                     "Changement Impossible"};
constexpr TChaineDeRessource RSA_ModificationImpossible{"FicheAssistantExportMORVANE_RS_ModificationImpossible",
                                                       "Modification Impossible"};
constexpr TChaineDeRessource RSA_NomUtilise{"FicheAssistantExportMORVANE_RS_NomUtilise",
                                           "Il y a déjà un groupe MORVANE portant ce nom"};
constexpr TChaineDeRessource RSA_ServicesRedondants{"FicheAssistantExportMORVANE_RS_ServicesRedondants",
                                                   "Afficher les  services redondants"};
constexpr TChaineDeRessource RSA_ControleEnCours{"FicheAssistantExportMORVANE_RS_ControleEnCours", "Contrôle en cours"};
constexpr TChaineDeRessource RSA_ControleTermine{"FicheAssistantExportMORVANE_RS_ControleTermine", "Contrôle terminé"};
constexpr TChaineDeRessource RSA_ChangerAnnee{"FicheAssistantExportMORVANE_RS_ChangerAnnee", "Changer d'année scolaire"};
constexpr TChaineDeRessource RSA_ExtraireCours{"FicheAssistantExportMORVANE_RS_ExtraireCours",
                                              "Extraire ces cours pour les modifier"};
constexpr TChaineDeRessource RSA_ActiverEleves{"FicheAssistantExportMORVANE_RS_ActiverEleves",
                                              "Activer la gestion des élèves"};
constexpr TChaineDeRessource RSA_ImporterEleves{"FicheAssistantExportMORVANE_RS_ImporterEleves", "Importer les élèves"};
constexpr TChaineDeRessource RSA_ExtraireClasses{"FicheAssistantExportMORVANE_RS_ExtraireClasses",
                                                "Extraire les classes et parties de classes sans élève"};

constexpr int faLargeur = 860, faHauteur = 540, faColonne = 190, faMarge = 8, faHauteurBouton = 25,
              faLargeurBouton = 150, faHautPage = 36, faHauteurLigne = 18;
constexpr TColor faRouge = 0x0000FF, faVert = 0x008000, faFondEtapes = 0xE0E8E8, faSelectionEtape = 0x40A0FF;

QString faTexte(const std::string& t) { return QString::fromStdString(t); }

TBVLabel* faLabel(QWidget* parent, const std::string& texte, bool retour = true) {
  auto* l = new TBVLabel(parent);
  l->setWordWrap(retour);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->SetCaption(faTexte(texte));
  return l;
}

TBVbsSkinButton* faBouton(QWidget* parent, const char* objet, const std::string& texte) {
  auto* b = new TBVbsSkinButton(parent);
  b->setObjectName(objet);
  b->UseSkinSize = false;
  b->SetCaption(faTexte(texte));
  return b;
}

// The texts of a page's headers by list kind.
std::array<std::string, 6> faTitresCours(std::uint8_t type, bool nonExportables) {
  if (nonExportables) return {"Classe / Groupe", "Matière", "Professeur", "Durée", "Freq.", "Export vers MORVANE"};
  return {type == ListeParClasse ? "Classe / Groupe" : "Professeur", "Matière",
          type == ListeParClasse ? "Professeur" : "Classe / Groupe", "Durée", "Freq.", "Export vers MORVANE"};
}

void faPeindre(QPainter& p, const TRect& rect, const std::string& texte, bool gras, TColor couleur, int format) {
  p.save();
  QFont police = p.font();
  police.setBold(gras);
  p.setFont(police);
  p.setPen(VersQColor(couleur));
  DessinerTexteCelluleSansFond(p, rect, 3, 0, faTexte(texte), DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | format);
  p.restore();
}

TGroupesDeTravailZOK* faGroupes() {
  return ContexteKit() != nullptr ? dynamic_cast<TGroupesDeTravailZOK*>(EtatAffichages().Groupes) : nullptr;
}

// The program's display of a leaving button: the tab and display in the work group that holds
// the timetable; the current display kept when it is that tab of that group.
void faAllerVers(const TAffichageCibleNotes& cible) {
  TGroupesDeTravailZOK* groupes = faGroupes();
  if (groupes == nullptr) return;
  const std::string groupe = groupes->CleGroupeDeTravail(cible.Groupe, cible.Onglet, cible.Affichage);
  const bool garder = cible.GenreCourantGarde != 0 && groupes->EstOngletCourant(groupe, cible.Onglet);
  (void)groupes->ActiverAffichage(groupe, cible.Onglet, true, garder ? std::string() : cible.Affichage);
}

}  // namespace

TFicheAssistantExportMORVANE::TFicheAssistantExportMORVANE(TContexteApplication& contexte, std::uint32_t etablissement,
                                                           QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(contexte, etablissement) {
  ChoisirDossier = [this](std::string& dossier) {
    return ChoisirRepertoire(dossier, TexteRessource(RSA_TitreRepertoire), TexteRessource(RSA_Valider), this);
  };
  ChoisirStatut = [this](std::uint8_t) { return Choix.Choisir(Etat.Infos.ContexteApp().BaseCourante()); };
  Etat.Changement = [this] {
    if (!Remplissage) Rafraichir();
  };
  AllerVersAffichage = &faAllerVers;
  ListesProgramme = []() -> TContexteListes* {
    if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
    auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
    return application != nullptr ? ContexteListesDe(*application) : nullptr;
  };
  AffichageAnnuel = [] {
    const TGroupesDeTravailZOK* groupes = faGroupes();
    return groupes != nullptr && groupes->Contexte().GestionQuotidienne();
  };
  ChangerAnneeScolaire = [&contexte] {
    TNetBase* base = contexte.BaseCourante();
    const auto& dialogue = DialoguesAnneeScolaire(contexte).ChangementAnnee;
    if (base == nullptr || !dialogue) return;
    TypeChangementAnneeScolaire r;
    InitialiserChangementAnneeScolaire(base, r);
    (void)dialogue(r);
  };
}

void TFicheAssistantExportMORVANE::Quitter(const TAffichageCibleNotes& cible) {
  ModalResult = mrCancel;
  close();
  if (TContexteListes* listes = ListesProgramme ? ListesProgramme() : nullptr) PreparerListesCibleNotes(*listes, cible);
  if (AllerVersAffichage) AllerVersAffichage(cible);
}

void PreparerListesCibleNotes(TContexteListes& listes, const TAffichageCibleNotes& cible) {
  if (cible.ColonneStatutExport)
    for (const std::uint8_t type : {TypeGroupeZOKAnnuel, TypeGroupeZOK}) {
      TLigneCatalogueColonne ligne;
      std::uint32_t numero = 0;
      if (!TrouverColonneCatalogue(listes.Catalogue, type, listescatalogue::Cours, "ColCoursStatusExportMorVane", ligne,
                                   numero))
        continue;
      ligne.Options |= OptionColonneAffichee;
      listes.Catalogue.Catalogue->Ecrire(numero, ligne);
    }
  if (const auto [genre, numero] = cible.RessourceASelectionner; numero != 0) {
    listes.Affichages.GenreListeCourante = genre;
    listes.Affichages.GenreRessourceDemandee = genre;
    listes.Affichages.RessourceDemandee = numero;
  }
}

TFicheAssistantExportMORVANE::~TFicheAssistantExportMORVANE() {
  // The edit's last focus loss comes while the window goes: nothing of it is read then.
  for (QObject* o : std::initializer_list<QObject*>{EditDossier, ComboType, ComboRessource, ComboRaison})
    if (o != nullptr) QObject::disconnect(o, nullptr, this, nullptr);
  Etat.Changement = nullptr;
}

TFicheAssistantExportMORVANE* TFicheAssistantExportMORVANE::Creer(TContexteApplication& contexte,
                                                                  std::uint32_t etablissement) {
  EnregistrerConstructeurFenetreArrondie("TFicheAssistantExportMORVANE", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheAssistantExportMORVANE*>(fenetre)) f->FormCreate();
  });
  auto* f = CreerFenetreArrondie<TFicheAssistantExportMORVANE>(contexte, etablissement);
  f->Etat.Demarrer();
  f->Rafraichir();
  return f;
}

void TFicheAssistantExportMORVANE::FormCreate() {
  setObjectName("FicheAssistantExportMORVANE");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(faTexte(TexteRessource(RSA_Titre)));
  SetClientWidth(faLargeur);
  SetClientHeight(faHauteur);
  // Everything inside the frame and the title strip.
  Client = new QWidget(this);
  Client->setObjectName("Client");
  const QMargins m = contentsMargins();
  Client->setGeometry(m.left(), m.top(), faLargeur, faHauteur);
  ColonneEtapes = new TZoKPanel(Client);
  ColonneEtapes->setObjectName("PanelEtapes");
  ColonneEtapes->SetColor(faFondEtapes);
  (void)faLabel(ColonneEtapes, TexteRessource(RSA_Etapes), false);
  Etapes = new TEtape(Client);
  Etapes->hide();
  Etapes->SetCouleurFond(faFondEtapes);
  Etapes->SetCouleurSelection(faSelectionEtape);
  Etapes->SetMajusculeMinuscule(true);
  int haut = 29;
  for (const TDefinitionPageNotes& d : PagesAssistantNotes()) {
    if (d.Libelle == nullptr) continue;
    TBVLabel* l = faLabel(ColonneEtapes, std::to_string(d.Etape) + ". " + d.Libelle);
    l->Tag = d.Etape;
    l->setGeometry(6, haut, faColonne - 20, 2 * faHauteurLigne);
    haut += l->height() + 4;
    LibellesEtapes.push_back(l);
  }
  Etapes->SetTableauGeneral(ColonneEtapes);
  LabelTitre = faLabel(Client, {}, false);
  LabelTitre->setObjectName("LabelTitre");
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  for (int page = 0; page < NombrePagesNotes; ++page) CreerPage(page);
  BtnFermer = faBouton(Client, "BtnFermer", "&Fermer");
  BtnFermer->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    close();
  };
  BtnSuivant = faBouton(Client, "BtnSuivant", "&Suivant >");
  BtnSuivant->OnClick = [this](QWidget*) { CliquerSuivant(); };
  Placer();
}

void TFicheAssistantExportMORVANE::CreerPage(int page) {
  auto* f = new QWidget(Client);
  f->setObjectName(PagesAssistantNotes()[static_cast<std::size_t>(page)].Feuille);
  f->hide();
  Feuilles[static_cast<std::size_t>(page)] = f;
  const int largeur = faLargeur - faColonne - 2 * faMarge;
  switch (page) {
    case PA_ValidationCoursExportables: {
      for (std::size_t i = 0; i < LabelsAnalyse.size(); ++i) {
        LabelsAnalyse[i] = faLabel(f, {}, false);
        LabelsAnalyse[i]->setGeometry(i == 0 ? 0 : 20, static_cast<int>(i) * 22, largeur - 20, 20);
      }
      LabelsAnalyse[4]->SetCouleurPolice(faRouge);
      LabelTousExportables = faLabel(f, TexteRessource(RSA_TousExportables), false);
      LabelTousExportables->setGeometry(0, 5 * 22 + 4, largeur, 20);
      BtnVoirNonExportables = faBouton(f, "BtnVoirNonExportables", TexteRessource(RSA_VoirNonExportables));
      BtnVoirNonExportables->setGeometry(0, 5 * 22 + 4, 220, faHauteurBouton);
      BtnVoirNonExportables->OnClick = [this](QWidget*) { Etat.Sauter(PA_CoursNonValides); };
      auto* explication = faLabel(
          f,
          "Lors de l'export vers MORVANE à partir de ZOK, les services de notation sont déduits des cours. Chaque "
          "famille de cours d'ZOK (même matière, même structure élèves, même professeur) va générer par défaut un "
          "service de notation dans MORVANE, sous réserve que ces cours soient exportables vers MORVANE.\nLa colonne "
          "\"Export vers MORVANE\" de la liste des cours permet pour chaque cours de choisir entre :\n"
          "   - Exporter ce cours pour la notation et l'emploi du temps\n"
          "   - Exporter ce cours uniquement pour l'emploi du temps\n   - Ne pas exporter ce cours");
      explication->setGeometry(0, 7 * 22, largeur, 150);
      LabelAnnee = faLabel(f, {});
      LabelAnnee->SetCouleurPolice(faRouge);
      LabelAnnee->setGeometry(0, 7 * 22 + 150 + 24, largeur, 40);
      // Beside the year's text, as wide as "Voir les cours non exportables" and at its left.
      BtnChangerAnnee = faBouton(f, "BtnChangerAnnee", TexteRessource(RSA_ChangerAnnee));
      BtnChangerAnnee->setGeometry(BtnVoirNonExportables->x(), LabelAnnee->geometry().bottom() + 4,
                                   BtnVoirNonExportables->width(), faHauteurBouton);
      BtnChangerAnnee->OnClick = [this](QWidget*) {
        hide();
        ModalResult = mrCancel;
        close();
        QApplication::processEvents();
        if (ChangerAnneeScolaire) ChangerAnneeScolaire();
      };
      break;
    }
    case PA_CoursNonValides:
    case PA_DefCoursProf:
    case PA_VerifCoursAPasExporter: Listes[static_cast<std::size_t>(page)] = CreerListeCours(f, page); break;
    case PA_VerifNomGroupes: {
      auto* texte = faLabel(f,
                            "ZOK a généré tous les groupes nécessaires à l'export vers MORVANE. Vérifiez et, le cas "
                            "échéant, modifiez leur nom afin qu'ils correspondent à vos attentes :");
      texte->setGeometry(0, 0, largeur, 36);
      Listes[PA_VerifNomGroupes] = CreerListeGroupes(f);
      auto* question = faLabel(f, "Donner aux groupes ZOK le nom modifié pour MORVANE.", false);
      question->setGeometry(0, 380, 320, 20);
      BtnOui = faBouton(f, "BtnOui", "OUI");
      BtnNon = faBouton(f, "BtnNon", "NON");
      BtnOui->setGeometry(330, 376, 60, faHauteurBouton);
      BtnNon->setGeometry(396, 376, 60, faHauteurBouton);
      BtnOui->OnClick = [this](QWidget*) {
        DonnerNomsMORVANEAuxGroupes = true;
        Rafraichir();
      };
      BtnNon->OnClick = [this](QWidget*) {
        DonnerNomsMORVANEAuxGroupes = false;
        Rafraichir();
      };
      break;
    }
    case PA_VerifServicesRedondants:
    case PA_VerifClassesVides: {
      auto* texte = faLabel(
          f, page == PA_VerifServicesRedondants
                 ? "Certains services de notation peuvent faire double emploi. Pour les cours ayant lieu à la fois en "
                   "classe entière et en groupe, ZOK vous laisse choisir les services de notation à créer :\n   - "
                   "cochez le service de notation issu des cours en classe entière pour une notation via les classes,\n"
                   "   - cochez le service de notation issu des cours en groupe pour une notation via les groupes."
                 : "Nous vous recommandons d'affecter les élèves aux classes et parties de classes avant d'exporter "
                   "vers MORVANE afin de pouvoir gérer correctement les absences des élèves dans MORVANE");
      texte->setGeometry(0, 0, largeur, 80);
      auto* jauge = new TBVbsSkinGauge(f);
      jauge->setGeometry(0, 90, largeur, 20);
      Jauges[static_cast<std::size_t>(page)] = jauge;
      LabelsControle[static_cast<std::size_t>(page)] = faLabel(f, {});
      LabelsControle[static_cast<std::size_t>(page)]->setGeometry(0, 120, largeur, 60);
      if (page == PA_VerifServicesRedondants) {
        BtnServicesRedondants = faBouton(f, "BtnServicesRedondants", TexteRessource(RSA_ServicesRedondants));
        BtnServicesRedondants->setGeometry(0, 190, 240, faHauteurBouton);
        BtnServicesRedondants->OnClick = [this](QWidget*) {
          Etat.Infos.DefinirTypeListe(ListeParClasse);
          Etat.Sauter(PA_ChoixServicesRedondants);
        };
      } else {
        BtnExtraireClasses = faBouton(f, "BtnExtraireClasses", TexteRessource(RSA_ExtraireClasses));
        BtnExtraireClasses->setGeometry(0, 190, 360, faHauteurBouton);
        BtnExtraireClasses->OnClick = [this](QWidget*) {
          ProtegerGestionnaire([this] { Quitter(Etat.ExtraireClassesSansEleve()); });
        };
      }
      break;
    }
    case PA_ChoixServicesRedondants:
    case PA_verifServicesNotation:
      Listes[static_cast<std::size_t>(page)] = CreerListeServices(f, page);
      break;
    case PA_VerifActivationEleves:
    case PA_VerifPresenceEleves: {
      auto* texte = faLabel(
          f, page == PA_VerifActivationEleves
                 ? "Nous vous recommandons d'activer la gestion des élèves et d'affecter les élèves aux parties de "
                   "classes avant d'exporter vers MORVANE afin de pouvoir gérer correctement les absences des élèves "
                   "dans MORVANE.\n\nPour cela, vous devez :\n1. Activer la gestion des élèves.\n2. Importer les "
                   "élèves (à partir de SCONET, de fichiers ASCII ..\n3. Affecter les élèves aux classes et parties de "
                   "classe."
                 : "Nous vous recommandons d'importer les élèves et de les affecter aux classes et parties de classes "
                   "avant d'exporter vers MORVANE afin de pouvoir gérer correctement les absences des élèves dans "
                   "MORVANE\n\nPour cela, vous devez :\n1. Importer les élèves (à partir de SCONET, de fichiers ASCII "
                   "..\n2. Affecter les élèves aux classes et parties de classe.");
      texte->setGeometry(0, 0, largeur, 160);
      TBVbsSkinButton*& bouton = page == PA_VerifActivationEleves ? BtnActiverEleves : BtnImporterEleves;
      bouton = faBouton(f, page == PA_VerifActivationEleves ? "BtnActiverEleves" : "BtnImporterEleves",
                        TexteRessource(page == PA_VerifActivationEleves ? RSA_ActiverEleves : RSA_ImporterEleves));
      bouton->setGeometry(0, 170, 260, faHauteurBouton);
      bouton->OnClick = [this, page](QWidget*) {
        ProtegerGestionnaire([this, page] {
          const bool annuel = AffichageAnnuel && AffichageAnnuel();
          Quitter(page == PA_VerifActivationEleves ? Etat.ActiverGestionEleves(annuel)
                                                   : TModeleAssistantNotes::ImporterEleves(annuel));
        });
      };
      break;
    }
    case PA_ChoixRepertoire: {
      auto* texte = faLabel(f, TexteRessource(RSA_Repertoire), false);
      texte->setGeometry(0, 0, largeur, 20);
      EditDossier = new TBVbsSkinEdit(f);
      EditDossier->setObjectName("EditDossier");
      EditDossier->setGeometry(0, 26, largeur - 110, 22);
      QObject::connect(EditDossier, &QLineEdit::editingFinished, this, [this] {
        Etat.DefinirDossier(EditDossier->text().toStdString());
        Rafraichir();
      });
      BtnParcourir = faBouton(f, "BtnParcourir", TexteRessource(RSA_Parcourir));
      BtnParcourir->setGeometry(largeur - 100, 25, 100, faHauteurBouton);
      BtnParcourir->OnClick = [this](QWidget*) {
        std::string dossier = Etat.DossierExport();
        if (ChoisirDossier && ChoisirDossier(dossier)) {
          Etat.DefinirDossier(dossier);
          EditDossier->setText(faTexte(dossier));
        }
        Rafraichir();
      };
      // The validity date, chosen within the base's school year.
      LabelDate1 = faLabel(f, TexteTraduit("FicExportationTextTitreMORVANEDate1"), false);
      LabelDate1->setGeometry(0, 62, 240, 20);
      EditDate = new TBVbsSkinDateEdit(f);
      EditDate->setObjectName("EditDate");
      EditDate->setGeometry(245, 58, 100, 22);
      EditDate->OnChange = [this](QWidget*) {
        if (EditDate->Date() != 0) Etat.ExportNotes.DefinirDateValidite(EditDate->Date());
      };
      LabelDate2 = faLabel(f, TexteTraduit("FicExportationTextTitreMORVANEDate2"), false);
      LabelDate2->setGeometry(352, 62, largeur - 352, 20);
      BtnEcrire = faBouton(f, "BtnEcrire", TexteRessource(RSA_Ecrire));
      BtnEcrire->setGeometry(0, 90, 220, faHauteurBouton);
      BtnEcrire->OnClick = [this](QWidget*) { EcrireFichiers(); };
      LabelResultat = faLabel(f, {});
      LabelResultat->setObjectName("LabelResultat");
      LabelResultat->setGeometry(0, 130, largeur, 140);
      break;
    }
    default: break;
  }
  if (page == PA_DefCoursProf || page == PA_VerifCoursAPasExporter || page == PA_verifServicesNotation) PlacerCombos(f);
  if (page == PA_CoursNonValides) {
    ComboRaison = new TBVbsSkinComboBox(f);
    ComboRaison->setObjectName("ComboRaison");
    ComboRaison->addItems({"Tous les cours non exportables", "Cours sans professeur", "Cours sans élève",
                           "Cours non précisés", "Cours non placés"});
    ComboRaison->setGeometry(0, 0, 260, 22);
    QObject::connect(ComboRaison, &QComboBox::activated, this, [this](int i) { Etat.ChoisirRaison(i); });
    BtnExtraireCours = faBouton(f, "BtnExtraireCours", TexteRessource(RSA_ExtraireCours));
    BtnExtraireCours->OnClick = [this](QWidget*) {
      ProtegerGestionnaire([this] { Quitter(Etat.ExtraireCoursPourModifier()); });
    };
  }
}

// The two combos of the course and service pages (one pair, moved to the page shown).
void TFicheAssistantExportMORVANE::PlacerCombos(QWidget* feuille) {
  if (ComboType == nullptr) {
    ComboType = new TBVbsSkinComboBox(feuille);
    ComboType->setObjectName("ComboType");
    ComboType->addItems({"Par professeur", "Par classe"});
    ComboRessource = new TBVbsSkinComboBox(feuille);
    ComboRessource->setObjectName("ComboRessource");
    QObject::connect(ComboType, &QComboBox::activated, this, [this](int i) {
      if (!Remplissage) Etat.ChoisirTypeListe(static_cast<std::uint8_t>(i));
    });
    QObject::connect(ComboRessource, &QComboBox::activated, this, [this](int i) {
      if (!Remplissage) Etat.ChoisirRessource(ComboRessource->itemData(i).toInt());
    });
  }
}

TBVSkinListe* TFicheAssistantExportMORVANE::CreerListeCours(QWidget* feuille, int page) {
  auto* l = new TBVSkinListe(feuille);
  l->setObjectName(page == PA_CoursNonValides ? "ListeDesCoursNonExportables" : "ListeDesCoursDeLaressource");
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  l->ListeInterne()->SetDefaultRowHeight(faHauteurLigne);
  l->ListeInterne()->SetColor(0xFFFFFF);
  l->SetZoKOptions(TZoKOptions(AvecModification));
  l->SetNombreTris(1);
  l->SurTrierColonnes = [this, l](QWidget*, TypeTrisChanges) { TrierListe(l); };
  const int largeurs[] = {100, 80, 100, 50, 40, 160};
  for (int c = 0; c < 6; ++c) {
    const std::string nom(NomsColonnesExportMORVANE[c]);
    TRappelEdition rappel;
    if (c == 5)
      rappel = [this, l](TZoKCustomList*, int, int rangee, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ProtegerGestionnaire([&] {
          const auto rang = static_cast<std::uint32_t>(rangee - l->FixedRows() + 1);
          TypeAffichageCoursExportMORVANE ligne;
          if (!Etat.Infos.LigneParRang(rang, ligne) || ligne.Niveau != NA_Cours || !ChoisirStatut) return;
          const int statut = ChoisirStatut(ligne.StatutExport);
          if (statut < 0) return;
          const std::string refus = Etat.ChangerStatut(rang, static_cast<std::uint8_t>(statut));
          if (!refus.empty()) (void)AfficherMessage(false, refus, TexteRessource(RSA_ChangementImpossible), 2, MDBOk, this);
          Rafraichir();
        });
      };
    l->AjouterColonne(
        nom, largeurs[c], {}, rappel,
        [this, l, c](TZoKCustomList*, int, int rangee, TListZoKDrawState etat, TRect& rect) {
          QPainter* p = l->Canevas();
          TypeAffichageCoursExportMORVANE ligne;
          if (p == nullptr || !Etat.Infos.LigneParRang(static_cast<std::uint32_t>(rangee - l->FixedRows() + 1), ligne))
            return;
          const bool choisie = (etat & gdSelected) != 0;
          p->fillRect(VersQRect(rect), VersQColor(choisie ? clHighlight : ligne.Niveau == NA_Cours ? 0xFFFFFF : 0xE8E8E8));
          TColor couleur = choisie ? clWhite : ligne.Etat == 0 ? faRouge : ligne.Etat == 4 ? 0xFF0000 : clBlack;
          bool souligne = false;
          switch (c) {
            case 0: faPeindre(*p, rect, ligne.TexteRessource, StyleLigne(ligne) != 0, couleur, 0); break;
            case 1: faPeindre(*p, rect, ligne.CodeMatiere, false, couleur, 0); break;
            case 2: faPeindre(*p, rect, ligne.TexteRessourcesSecondaires, false, couleur, 0); break;
            case 3: faPeindre(*p, rect, TexteDuree(Etat.Infos.ContexteApp(), ligne), false, couleur, DT_CENTER); break;
            case 4:
              faPeindre(*p, rect, TexteFrequence(Etat.Infos.ContexteApp().BaseCourante(), ligne, souligne), false, couleur,
                        DT_RIGHT);
              break;
            default: {
              const bool admis = StatutAdmis(ligne.StatutExport, ligne.Indicateurs);
              if (!choisie && !admis) couleur = faRouge;
              TRect texte = rect;
              if (const char* nom = ImageStatutExport(ligne.StatutExport, admis); ligne.Niveau == NA_Cours && *nom != 0) {
                const QImage image = ImageParNom(nom);
                p->drawImage(rect.Left + 2, rect.Top + (rect.Hauteur() - image.height()) / 2, image);
                texte.Left += 2 + image.width();
              }
              faPeindre(*p, texte, TexteStatutExport(ligne), false, couleur, 0);
              break;
            }
          }
          // A co-taught course shows its picture 3 pixels from the right edge of the resource
          // column: the first by teacher, the third by class.
          if (ligne.Niveau == NA_Cours && c == (Etat.Infos.TypeDeListe() == ListeParClasse ? 2 : 0) &&
              TCours::EstCoEnseignement(Etat.Infos.ContexteApp().BaseCourante(), ligne.Cours)) {
            const QImage image = ImageParNom(choisie ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            p->drawImage(rect.Right - 3 - image.width(), rect.Top + (rect.Hauteur() - image.height()) / 2, image);
          }
        },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [this, l, c, page](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          QPainter* p = l->Canevas();
          if (p == nullptr) return;
          p->fillRect(VersQRect(rect), VersQColor(0xD0D8D8));
          faPeindre(*p, rect, faTitresCours(Etat.Infos.TypeDeListe(), page == PA_CoursNonValides)[static_cast<std::size_t>(c)],
                    true, clBlack, 0);
        });
  }
  return l;
}

// A click on a header: the list sorted on that column, the first selected row selected again
// at its new rank.
void TFicheAssistantExportMORVANE::TrierListe(TBVSkinListe* l) {
  ProtegerGestionnaire([this, l] {
    if (Remplissage) return;
    const std::uint32_t position =
        l->NombreLignesSelectionnees() > 0 ? Etat.Infos.PositionDeRang(l->LigneSelectionnee(1)) : 0;
    if (!Etat.TrierSelonColonne(l->GetColonneTri(1))) return;
    l->ViderSelection();
    Rafraichir();
    if (position != 0)
      if (const std::uint32_t rang = Etat.Infos.RangDePosition(position); rang != 0)
        l->SelectionnerLigne(static_cast<int>(rang));
  });
}

TBVSkinListe* TFicheAssistantExportMORVANE::CreerListeServices(QWidget* feuille, int page) {
  auto* l = new TBVSkinListe(feuille);
  l->setObjectName(page == PA_ChoixServicesRedondants ? "ListeServicesRedondants" : "ListeServicesNotation");
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  l->ListeInterne()->SetDefaultRowHeight(faHauteurLigne);
  l->ListeInterne()->SetColor(0xFFFFFF);
  l->SetZoKOptions(TZoKOptions(AvecModification));
  const bool arbre = page == PA_ChoixServicesRedondants;
  const int colonnes = arbre ? 4 : 3;
  if (arbre) {
    // The level buttons: 1 the classes, 2 the classes and their services.
    l->SetNombreNiveaux(2);
    l->OnBoutonNiveauClick = [this, l](QWidget*) {
      ProtegerGestionnaire([this, l] {
        Etat.Infos.DeplierAuNiveau(static_cast<std::uint8_t>(l->NiveauCourant));
        Rafraichir();
      });
    };
  } else {
    l->SetNombreTris(1);
    l->SurTrierColonnes = [this, l](QWidget*, TypeTrisChanges) { TrierListe(l); };
  }
  for (int c = 0; c < colonnes; ++c) {
    const char* noms[] = {"RessourcePrinc", "Matière", "RessourceSec", "ExportMorvane"};
    TRappelEdition rappel;
    if (arbre && c == 3)
      rappel = [this, l](TZoKCustomList*, int, int rangee, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ProtegerGestionnaire([&] {
          const auto rang = static_cast<std::uint32_t>(rangee - l->FixedRows() + 1);
          TypeAffichageCoursExportMORVANE ligne;
          if (!Etat.Infos.LigneArbreParRang(rang, ligne)) return;
          if (ligne.Niveau == NA_Service)
            Etat.Infos.AppliquerNotationService(Etat.Infos.PositionArbreDeRang(rang), ligne.StatutExport != 0);
          else if (ligne.Niveau == NA_Ressource)
            Etat.Infos.BasculerLigne(rang);
          Rafraichir();
        });
      };
    l->AjouterColonne(
        noms[c], arbre ? (c == 3 ? 140 : c == 1 ? 80 : 160) : 150, {}, rappel,
        [this, l, c, arbre](TZoKCustomList*, int, int rangee, TListZoKDrawState etat, TRect& rect) {
          QPainter* p = l->Canevas();
          TypeAffichageCoursExportMORVANE ligne;
          const auto rang = static_cast<std::uint32_t>(rangee - l->FixedRows() + 1);
          if (p == nullptr || !(arbre ? Etat.Infos.LigneArbreParRang(rang, ligne) : Etat.Infos.LigneParRang(rang, ligne)))
            return;
          const bool choisie = (etat & gdSelected) != 0;
          p->fillRect(VersQRect(rect), VersQColor(choisie ? clHighlight : ligne.Niveau == NA_Ressource ? 0xE0E0E0 : 0xFFFFFF));
          const TColor couleur = choisie ? clWhite : clBlack;
          const std::string retrait(arbre ? 3u * ligne.Niveau : 0u, ' ');
          switch (c) {
            case 0: faPeindre(*p, rect, retrait + TexteRessourceOuDetail(ligne), StyleLigne(ligne) != 0, couleur, 0); break;
            case 1: faPeindre(*p, rect, ligne.CodeMatiere, false, couleur, 0); break;
            case 2: faPeindre(*p, rect, ligne.TexteRessourcesSecondaires, false, couleur, 0); break;
            default:
              // A checked service shows the green tick, centred.
              if (ligne.Niveau == NA_Service && ligne.StatutExport == 0) {
                const QImage coche = ImageParNom("CocheVerte");
                p->drawImage(rect.Left + (rect.Largeur() - coche.width()) / 2,
                             rect.Top + (rect.Hauteur() - coche.height()) / 2, coche);
              }
              break;
          }
        },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [this, l, c, arbre](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          QPainter* p = l->Canevas();
          if (p == nullptr) return;
          p->fillRect(VersQRect(rect), VersQColor(0xD0D8D8));
          const bool parClasse = arbre || Etat.Infos.TypeDeListe() == ListeParClasse;
          const std::string titres[] = {parClasse ? "Classe" : "Professeur", "Matière",
                                        parClasse ? "Professeur" : "Classe / Groupe", "Exporter pour la notation"};
          faPeindre(*p, rect, titres[c], true, clBlack, 0);
        });
  }
  return l;
}

TBVSkinListe* TFicheAssistantExportMORVANE::CreerListeGroupes(QWidget* feuille) {
  auto* l = new TBVSkinListe(feuille);
  l->setObjectName("ListeGroupes");
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  l->ListeInterne()->SetDefaultRowHeight(faHauteurLigne);
  l->ListeInterne()->SetColor(0xFFFFFF);
  l->SetZoKOptions(TZoKOptions(AvecModification));
  const char* noms[] = {"Nom", "Eff", "NomMORVANE"};
  const char* titres[] = {"Nom", "Eff.", "Nom"};
  for (int c = 0; c < 3; ++c) {
    TRappelEdition rappel;
    if (c == 2)
      rappel = [this, l](TZoKCustomList* liste, int col, int rangee, bool& continuer, TypeToucheDeValidation& finale) {
        continuer = false;
        ProtegerGestionnaire([&] {
          const auto rang = static_cast<std::uint32_t>(rangee - l->FixedRows() + 1);
          TypeAffichageGroupeExportMORVANE ligne;
          if (!Etat.Infos.LigneGroupeParRang(rang, ligne) || ligne.Composante != 0) return;
          QString texte = faTexte(ligne.NomMORVANE);
          if (!EditerCelluleTexte(liste, 0, col, rangee, 16, true, false, {}, finale, texte)) return;
          RenommerGroupe(rang, texte.toStdString());
        });
      };
    l->AjouterColonne(
        noms[c], c == 1 ? 50 : 200, {}, rappel,
        [this, l, c](TZoKCustomList*, int, int rangee, TListZoKDrawState etat, TRect& rect) {
          QPainter* p = l->Canevas();
          TypeAffichageGroupeExportMORVANE ligne;
          if (p == nullptr || !Etat.Infos.LigneGroupeParRang(static_cast<std::uint32_t>(rangee - l->FixedRows() + 1), ligne))
            return;
          const bool choisie = (etat & gdSelected) != 0;
          p->fillRect(VersQRect(rect), VersQColor(choisie ? clHighlight : 0xFFFFFF));
          const std::string texte = c == 0 ? TexteNomLigneGroupe(ligne) : c == 1 ? ligne.Effectif : ligne.NomMORVANE;
          faPeindre(*p, rect, texte, StyleLigneGroupe(ligne) != 0, choisie ? clWhite : clBlack, 0);
        },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [l, c, titres](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          QPainter* p = l->Canevas();
          if (p == nullptr) return;
          p->fillRect(VersQRect(rect), VersQColor(0xD0D8D8));
          faPeindre(*p, rect, std::string(c == 2 ? "Groupes exportés : " : c == 0 ? "Groupes de ZOK : " : "") + titres[c],
                    true, clBlack, 0);
        });
  }
  return l;
}

void TFicheAssistantExportMORVANE::Placer() {
  const int largeur = faLargeur - faColonne - 2 * faMarge;
  const int hauteurPage = faHauteur - faHautPage - faHauteurBouton - 3 * faMarge;
  ColonneEtapes->setGeometry(0, 0, faColonne - faMarge, faHauteur);
  if (!ColonneEtapes->children().empty())
    if (auto* titre = ColonneEtapes->findChild<TBVLabel*>(QString(), Qt::FindDirectChildrenOnly)) titre->setGeometry(6, 6, faColonne - 20, 18);
  LabelTitre->setGeometry(faColonne, faMarge, largeur, 20);
  for (QWidget* f : Feuilles) f->setGeometry(faColonne, faHautPage, largeur, hauteurPage);
  for (std::size_t p = 0; p < Listes.size(); ++p) {
    if (Listes[p] == nullptr) continue;
    const int haut = p == PA_VerifNomGroupes ? 40 : p == PA_ChoixServicesRedondants ? 0 : 30;
    const int bas = p == PA_VerifNomGroupes ? 380 - 6
                    : p == PA_CoursNonValides ? hauteurPage - faHauteurBouton - 8
                                              : hauteurPage;
    Listes[p]->setGeometry(0, haut, largeur, bas - haut);
  }
  // "Extraire ces cours pour les modifier" 4 pixels above the page's bottom.
  BtnExtraireCours->setGeometry(0, hauteurPage - faHauteurBouton - 4, 260, faHauteurBouton);
}

void TFicheAssistantExportMORVANE::RemplirCombos() {
  if (ComboType == nullptr) return;
  const int page = Etat.PageCourante();
  QWidget* feuille = page >= 0 && page < NombrePagesNotes ? Feuilles[static_cast<std::size_t>(page)] : nullptr;
  const bool avecCombos = page == PA_DefCoursProf || page == PA_VerifCoursAPasExporter || page == PA_verifServicesNotation;
  ComboType->setVisible(avecCombos);
  ComboRessource->setVisible(avecCombos);
  if (!avecCombos) return;
  if (ComboType->parentWidget() != feuille) {
    ComboType->setParent(feuille);
    ComboRessource->setParent(feuille);
  }
  ComboType->setGeometry(0, 0, 150, 22);
  ComboRessource->setGeometry(160, 0, 220, 22);
  ComboType->setCurrentIndex(Etat.Infos.TypeDeListe());
  ComboRessource->clear();
  for (const TChoixRessourceNotes& c : Etat.ChoixRessources()) ComboRessource->addItem(faTexte(c.Nom), c.Valeur);
  ComboType->show();
  ComboRessource->show();
}

void TFicheAssistantExportMORVANE::Rafraichir() {
  Remplissage = true;
  const int page = Etat.PageCourante();
  for (int p = 0; p < NombrePagesNotes; ++p) Feuilles[static_cast<std::size_t>(p)]->setVisible(p == page);
  if (page >= 0 && page < NombrePagesNotes) {
    LabelTitre->SetCaption(faTexte(TitrePageNotes(page)));
    Etapes->SetNiveau(static_cast<std::uint16_t>(PagesAssistantNotes()[static_cast<std::size_t>(page)].Etape));
  }
  const TTextesAnalyseNotes& a = Etat.Analyse;
  const std::string analyse[] = {a.Total, a.Notation, a.EmploiDuTemps, a.ANePasExporter, a.NonExportables};
  for (std::size_t i = 0; i < LabelsAnalyse.size(); ++i) LabelsAnalyse[i]->SetCaption(faTexte(analyse[i]));
  LabelTousExportables->setVisible(!a.AvecNonExportables);
  BtnVoirNonExportables->setVisible(a.AvecNonExportables);
  LabelAnnee->SetCaption(faTexte(a.Annee));
  LabelAnnee->setVisible(!a.AnneeCoherente);
  BtnChangerAnnee->setVisible(!a.AnneeCoherente);
  for (std::size_t p = 0; p < Listes.size(); ++p) {
    TBVSkinListe* l = Listes[p];
    if (l == nullptr) continue;
    const std::uint32_t n = p == PA_VerifNomGroupes                                          ? Etat.Infos.NombreGroupes()
                            : p == PA_ChoixServicesRedondants || p == PA_verifServicesNotation ? Etat.Infos.NombreLignesVisibles()
                                                                                               : Etat.Infos.NombreLignes();
    l->SetRowCount(static_cast<int>(n) + 1);
    l->SetFixedRows(1);
    l->Invalidate();
  }
  BtnOui->SetDown(DonnerNomsMORVANEAuxGroupes);
  BtnNon->SetDown(!DonnerNomsMORVANEAuxGroupes);
  for (int p : {PA_VerifServicesRedondants, PA_VerifClassesVides}) {
    const TControleNotes& c = Etat.Controle;
    if (page != p) continue;
    Jauges[static_cast<std::size_t>(p)]->SetValue(static_cast<int>(c.Progression));
    LabelsControle[static_cast<std::size_t>(p)]->SetCaption(
        faTexte((c.Termine ? TexteRessource(RSA_ControleTermine) : TexteRessource(RSA_ControleEnCours)) + "\n" + c.Resultat));
  }
  BtnServicesRedondants->setVisible(!Etat.Controle.Resultat.empty());
  BtnExtraireClasses->setVisible(!Etat.Controle.Resultat.empty());
  if (page == PA_ChoixRepertoire) {
    if (!EditDossier->hasFocus()) EditDossier->setText(faTexte(Etat.DossierExport()));
    if (const TypeInfosBase* infos = InfosBases(Etat.Infos.ContexteApp(), Etat.Infos.ContexteApp().NumeroBaseCourante())) {
      EditDate->SetMinDate(infos->DebutAnnee());
      EditDate->SetMaxDate(infos->FinAnnee());
    }
    if (!EditDate->hasFocus()) EditDate->SetDateSansEvenement(Etat.ExportNotes.DateValidite());
    BtnEcrire->setEnabled(Etat.EcriturePossible());
    if (const TResultatExportationNotes* r = Etat.DernierResultat()) {
      LabelResultat->SetCouleurPolice(r->Reussi ? faVert : faRouge);
      LabelResultat->SetCaption(faTexte(r->Reussi ? TexteRessource(RSA_Termine) + "\n\n" + TexteRessource(RSA_Generes) +
                                                         "\n" + Etat.DossierExport() + "\n\n" + TexteRessource(RSA_Importer)
                                                   : TexteRessource(RSA_Probleme) + "\n\n" + r->Erreur));
    } else {
      LabelResultat->SetCaption({});
    }
  }
  RemplirCombos();
  const TBoutonsAssistantNotes& b = Etat.Boutons();
  BtnFermer->setVisible(b.FermerVisible);
  BtnFermer->SetCaption(faTexte(b.TexteFermer));
  BtnSuivant->setVisible(b.SuivantVisible);
  BtnSuivant->setEnabled(b.SuivantActif);
  BtnSuivant->SetCaption(faTexte(b.TexteSuivant));
  BtnSuivant->setToolTip(faTexte(b.BulleSuivant));
  // The next button as wide as its text needs at the right edge, "&Fermer" just left of it.
  const int y = faHauteur - faHauteurBouton - faMarge;
  const int largeurSuivant =
      std::max(faLargeurBouton, BtnSuivant->fontMetrics().horizontalAdvance(faTexte(b.TexteSuivant).remove('&')) + 30);
  BtnSuivant->setGeometry(faLargeur - faMarge - largeurSuivant, y, largeurSuivant, faHauteurBouton);
  BtnFermer->setGeometry(BtnSuivant->x() - faLargeurBouton - faMarge, y, faLargeurBouton, faHauteurBouton);
  Remplissage = false;
  if (Etat.Interrompu) close();
}

void TFicheAssistantExportMORVANE::CliquerSuivant() {
  if (Etat.Boutons().SuivantValide) {
    if (Etat.Boutons().SuivantActif) {
      ModalResult = mrOk;
      close();
    }
    return;
  }
  Etat.Suivant();
  Rafraichir();
}

void TFicheAssistantExportMORVANE::RenommerGroupe(std::uint32_t rang, const std::string& nom) {
  if (Etat.Infos.ModifierNomMORVANELigne(rang, nom) == TInfosAffichageAssistantExportMORVANE::TRenommage::NomUtilise)
    (void)AfficherMessage(false, TexteRessource(RSA_NomUtilise), TexteRessource(RSA_ModificationImpossible), 2, MDBOk,
                          this);
  Rafraichir();
}

void TFicheAssistantExportMORVANE::EcrireFichiers() {
  if (!Etat.EcriturePossible()) return;
  (void)Etat.EcrireFichiers();
  Rafraichir();
}

bool OuvrirAssistantExportMORVANE(TContexteApplication& contexte, std::uint32_t etablissement) {
  TNetBase* base = contexte.BaseCourante();
  if (base == nullptr) return false;
  if (etablissement == 0) etablissement = TEtablissement::NumeroPrincipal(base);
  TFicheAssistantExportMORVANE* f = TFicheAssistantExportMORVANE::Creer(contexte, etablissement);
  (void)f->Executer();
  f->deleteLater();
  return true;
}

}  // namespace brevanor
