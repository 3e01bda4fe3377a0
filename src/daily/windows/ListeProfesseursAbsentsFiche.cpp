#include "daily/windows/ListeProfesseursAbsentsFiche.h"

#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/members/models/ListesClassesGroupes.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {

// The name column's criterion: the sort the list imposes while it is shown.
std::uint8_t lpaCritereNom() {
  return CritereDeColonne(*MembreFicheListe(ClasseFicheListeAbsenceProfesseurs), "ColProfNom");
}

}  // namespace

std::vector<TColonneListeMembre> ColonnesListeAbsenceProfesseurs(bool avecCivilite) {
  struct TColonne {
    const char* Nom;
    int Largeur;
    const char* Aide;
  };
  static constexpr TColonne colonnes[] = {
      {"ColProfCiv", 42, "FicListeAbsenceProfesseurHintCivilite"},
      {"ColProfNom", 92, "FicListeAbsenceProfesseurHintNom"},
      {"ColProfPrenom", 92, "FicListeAbsenceProfesseurHintPrenom"},
      {"ColProfOcc", 42, "FicListeAbsenceProfesseurHintOccupation"},
      {"ColProfAbs", 42, "FicListeAbsenceProfesseurHintDemiJourLibre"},
      {"ColProfRempPotentiel", 42, "FicListeAbsenceProfesseurHintRemplacant"},
      {"ColProfHeuresP1", 42, "FicListeAbsenceProfesseurHintHeuresP1"},
      {"ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal"},
  };
  std::vector<TColonneListeMembre> r;
  for (const TColonne& c : colonnes) {
    if (!avecCivilite && std::string_view(c.Nom) == "ColProfCiv") continue;
    r.push_back({static_cast<std::int32_t>(NumeroColonne(TTableColonnes::Professeurs, c.Nom)), c.Largeur, {c.Aide}});
  }
  return r;
}

namespace {

std::vector<TColonneFicheListe> lpaColonnes(bool avecCivilite) {
  std::vector<TColonneFicheListe> r;
  for (const TColonneListeMembre& c : ColonnesListeAbsenceProfesseurs(avecCivilite))
    r.push_back({c.Numero, c.Largeur, TexteTitreColonne(c)});
  return r;
}

}  // namespace

TFicheListeAbsenceProfesseurs::TFicheListeAbsenceProfesseurs(TServicesFichesListes& services,
                                                             TListeProfesseursCourante& etat)
    : TFicheListe<TLogiqueProfesseurs>(*MembreFicheListe(ClasseFicheListeAbsenceProfesseurs), lpaColonnes(true),
                                       services, etat) {
  AvecCivilite = [] { return FonctionnaliteBaseCourante("GestionCivilite"); };
  Titre = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitre"));
  TitreSelection = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitreLong"));
  AutresServices = &ServicesKitProfesseursListes();
  TBVSkinListe& l = *Liste();
  l.SetFixedRows(1);
  l.SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecModification));
  l.SetNombreTris(1);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(QString::fromStdString(TraduireOuCle("FicListeAbsenceProfesseurHintBoutonCle")));
}

TFicheListeAbsenceProfesseurs::~TFicheListeAbsenceProfesseurs() { Publier(false); }

void TFicheListeAbsenceProfesseurs::Publier(bool installe) {
  TNetBase* base = EtatListe().Genre.GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  if (installe)
    InstallerAffichageAbsencesProfesseurs(contexte, base->GetNumero(), this);
  else if (AffichageAbsencesProfesseurs(contexte, base->GetNumero()) == this)
    InstallerAffichageAbsencesProfesseurs(contexte, base->GetNumero(), nullptr);
}

bool TFicheListeAbsenceProfesseurs::Confirmer(const std::string& texte) { return DemanderConfirmation(texte) == mrYes; }

void TFicheListeAbsenceProfesseurs::Installer(QWidget* hote, std::uint16_t options) {
  if (!Installee) {
    Installee = true;
    CritereSauve = EtatListe().Tri.CritereTri;
  }
  EtatListe().Tri.CritereTri = lpaCritereNom();
  Forme.CritereTri = lpaCritereNom();
  // The civility column follows the base's setting at each installation.
  Forme.ColonnesDessin = lpaColonnes(AvecCivilite && AvecCivilite());
  Liste()->SupprimerColonnes();
  TFicheListe<TLogiqueProfesseurs>::Installer(hote, options);
  Publier(true);
}

void TFicheListeAbsenceProfesseurs::Detacher() {
  Publier(false);
  TFicheListe<TLogiqueProfesseurs>::Detacher();
  if (!Installee) return;
  Installee = false;
  EtatListe().Tri.CritereTri = CritereSauve;
  EtatListe().Tri.TriEnAttente = true;
}

void InstallerListeProfesseursAbsents() {
  AjouterListeProfesseurs(ClasseFicheListeAbsenceProfesseurs,
                          [](TServicesFichesListes& services, TListeProfesseursCourante& etat) -> QWidget* {
                            return new TFicheListeAbsenceProfesseurs(services, etat);
                          });
}

void RetirerListeProfesseursAbsents() { RetirerListeProfesseurs(ClasseFicheListeAbsenceProfesseurs); }

}  // namespace brevanor
