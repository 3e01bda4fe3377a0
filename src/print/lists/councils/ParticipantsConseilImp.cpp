#include "print/lists/councils/ParticipantsConseilImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/ColonnesOrganisateurImp.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListeParticipants, TImprimableListe)
BV_DEFINIR_CLASSE(TImprimableFicheParticipants, TImprimableFicheRenseignement)

namespace {

enum : std::int32_t {
  colCivilite = 1, colNom, colPrenom, colOccupation, colTaux, colFonction, colClasse, colPresident, colPrincipal,
  colNaissance
};

std::int32_t pcNumero(std::string_view id) { return colonnes::NumeroColonneParticipant(id); }
std::string pcIdentifiant(std::int32_t colonne) {
  const auto ids = IdentifiantsColonnes(TTableColonnes::Participants);
  return colonne > 0 && static_cast<std::size_t>(colonne) < ids.size() ? ids[static_cast<std::size_t>(colonne)]
                                                                        : std::string();
}

constexpr std::uint8_t pcQuatreCotes = BordureHaut | BordureDroite | BordureBas | BordureGauche;

}  // namespace

TSourceParticipantsConseilImp& SourceParticipantsConseilImp() {
  static TSourceParticipantsConseilImp source;
  return source;
}

std::uint8_t ListeImpParticipants(std::uint8_t genreAffichage) {
  switch (genreAffichage) {
    case AffichageParticipantsProfesseurs: return listescatalogue::ConseilProfesseurs + 1;
    case AffichageParticipantsPersonnels: return listescatalogue::ConseilPersonnels + 1;
    case AffichageParticipantsEleves: return listescatalogue::ConseilEleves + 1;
    case AffichageParticipantsResponsables: return listescatalogue::ConseilResponsables + 1;
    default: return 0;
  }
}

void PreparerColonnesParticipants(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t genreAffichage,
                                  bool civilites) {
  const std::uint8_t liste = ListeImpParticipants(genreAffichage);
  const auto offrir = [&](std::int32_t colonne, bool offerte) {
    (void)ModifierOptionColonneImprimee(catalogue, mode, liste, pcIdentifiant(colonne), BitColonnePeutEtreAffichee,
                                        offerte);
  };
  const bool eleves = genreAffichage == AffichageParticipantsEleves;
  offrir(colNaissance, eleves);
  offrir(colClasse, eleves);
  offrir(colPrincipal, genreAffichage == AffichageParticipantsProfesseurs);
  offrir(colPresident, genreAffichage == AffichageParticipantsPersonnels);
  offrir(colCivilite, civilites);
}

std::string TexteCelluleParticipant(const TParticipantConseilImp& p, std::int32_t colonne) {
  switch (colonne) {
    case colCivilite: return p.Civilite;
    case colNom: return p.Nom;
    case colPrenom: return p.Prenom;
    case colOccupation: return p.Occupation;
    case colTaux:
      if (p.Taux == TauxParticipantHorsBorne) return "XXX";
      if (p.Taux == TauxParticipantAucun) return {};
      return std::to_string(p.Taux) + " %";
    case colFonction: return p.Fonction;
    case colClasse: return p.Classe;
    case colPrincipal: return p.ClassesPrincipales;
    case colNaissance: return p.DateNaissance > 0 ? periodes::TexteDateCourte(p.DateNaissance) : std::string();
    default: return {};
  }
}

TPorteeTriParticipants::~TPorteeTriParticipants() {
  Infos.DefinirColonneTri(Colonne);
  Infos.Reclasser();
}

std::vector<std::uint32_t> CollecterParticipants(IParticipantsConseilImp& infos, std::int32_t choix,
                                                 std::int32_t colonneTri) {
  const std::vector<std::uint32_t> lignes = infos.Lignes();
  std::vector<std::uint32_t> choisis;
  if (choix == 0) {
    for (std::int32_t p : infos.PositionsSelectionnees())
      if (p >= 1 && static_cast<std::size_t>(p) <= lignes.size()) choisis.push_back(lignes[static_cast<std::size_t>(p - 1)]);
  } else {
    choisis = lignes;
  }
  if (colonneTri < 0) return choisis;
  infos.DefinirColonneTri(colonneTri);
  infos.Reclasser();
  std::vector<std::uint32_t> r;
  for (std::uint32_t l : infos.Lignes())
    if (std::find(choisis.begin(), choisis.end(), l) != choisis.end()) r.push_back(l);
  return r;
}

// ---- The column manager

void TGestionnaireColonnesListeConseils::InitialiserTri() {
  if (ListeImpression == nullptr) return;
  ListeImpression->SetTitresTri({});
  ListeImpression->SelectionnerTri(1, pcIdentifiant(ColonneTri));
}

void TGestionnaireColonnesListeConseils::ExecuterLireColonnesTri(std::uint8_t) {
  if (ListeImpression == nullptr) return;
  const std::int32_t c = pcNumero(ListeImpression->ColonneTri(1));
  ColonneTri = c > 0 && c <= colNaissance ? c : colNom;
}

// ---- The list

void TImprimableListeParticipants::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableListeParticipants::Commencer() {
  Sources.Vider();
  Sources.Ajouter(CreerPossede<TListeSimple>(static_cast<std::int32_t>(Participants.size())));
  TImprimableListe::Commencer();
}

void TImprimableListeParticipants::PreparerColonnes(TBlocImpression&) {
  TListe* l = ListeCourante();
  if (l == nullptr) return;
  AjouterColonnesOrganisateur(Liste, *l->Colonnes, Rapport.Convertisseur(), &pcNumero);
}

bool TImprimableListeParticipants::DessinerElements(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  const bool restait = !l->LignesFinies();
  const std::int32_t n = l->Colonnes->NombreColonnes();
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  for (std::int32_t i = 0; i < n; ++i) {
    const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    TDessinImp::Remplir(c, r, clSilver);
    std::uint32_t numero = 0;
    std::string titre;
    if (TrouverColonneImprimee(Catalogue, Mode, ListeImp, pcIdentifiant(l->Colonnes->Colonne(i).Identifiant), numero))
      titre = Catalogue.Lire(numero).TitreLong;
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, titre);
    TImprimableOldListe::DessinerBordures(c, r, clBlack, pcQuatreCotes);
  }
  bloc.AvancerLignes(1, true);
  while (!l->LignesFinies() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
    TParticipantConseilImp p;
    const std::size_t k = static_cast<std::size_t>(l->LigneCourante);
    const bool lu = Infos != nullptr && k < Participants.size() && Infos->Lire(Participants[k], p);
    for (std::int32_t i = 0; i < n; ++i) {
      const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
      const std::int32_t colonne = l->Colonnes->Colonne(i).Identifiant;
      AppliquerPoliceListe(c);
      if (lu && colonne == colPresident) {
        if (p.Genre == ParticipantPresidentImp && Image) {
          TRect carre = r;
          TImprimableOldListe::CentrerCarre(carre, 0.875);
          DessinerImageListe(c, carre, clWhite, Image("CocheVerte"));
        }
      } else if (lu) {
        if (colonne == colTaux && p.Taux == TauxParticipantHorsBorne) c.Police.Couleur = clRed;
        DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, TexteCelluleParticipant(p, colonne));
      }
      TImprimableOldListe::DessinerBordures(c, r, clBlack, pcQuatreCotes);
    }
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
  }
  AppliquerPoliceListe(c);
  return restait;
}

// ---- The sheets

void TImprimableFicheParticipants::Initialiser(IParticipantsConseilImp& infos,
                                               const std::vector<std::uint32_t>& participants) {
  Infos = &infos;
  TTableRessourcesImp table(16);
  for (std::uint32_t l : participants) {
    TParticipantConseilImp p;
    if (!infos.Lire(l, p)) continue;
    switch (p.Genre) {
      case ParticipantProfesseurImp: table.Ajouter(p.Ressource, ProfesseurImp); break;
      case ParticipantEleveImp: table.Ajouter(p.Ressource, EleveImp); break;
      case ParticipantResponsableImp: table.Ajouter(p.Ressource, ResponsableImp); break;
      case ParticipantPresidentImp:
      case ParticipantAutreImp: table.Ajouter(l, ParticipantConseilImp); break;
      default: break;
    }
  }
  DefinirRessources(table);
}

namespace {
// The staff record of a president or an other participant row.
bool pcFichePersonnel(TNetBase* base, IParticipantsConseilImp* infos, std::uint32_t ligne, TParticipantConseilImp& p,
                    TFichePersonnel& fiche) {
  return infos != nullptr && infos->Lire(ligne, p) &&
         (p.Genre == ParticipantPresidentImp || p.Genre == ParticipantAutreImp) &&
         ServicesFichesPersonnels().Lire(base, p.Genre == ParticipantAutreImp, p.Ressource, fiche);
}
}  // namespace

std::string TImprimableFicheParticipants::GetTexteRessource(std::uint32_t numero, std::uint8_t genre, bool longue) {
  if (genre != ParticipantConseilImp) return TImprimableFicheRenseignement::GetTexteRessource(numero, genre, longue);
  TParticipantConseilImp p;
  TFichePersonnel f;
  if (!pcFichePersonnel(Base, Infos, numero, p, f)) return {};
  std::string nom = RognerImp(f.Nom + " " + f.Prenom);
  const std::string civilite = f.Civilite != 0 ? Donnees.LibelleCivilite(f.Civilite) : std::string();
  if (longue && !civilite.empty()) nom = civilite + " " + nom;
  return nom;
}

bool TImprimableFicheParticipants::DessinerFiche(TBlocImpression& bloc, std::uint32_t numero, std::uint8_t genre) {
  if (genre != ParticipantConseilImp) return TImprimableFicheRenseignement::DessinerFiche(bloc, numero, genre);
  TParticipantConseilImp p;
  TFichePersonnel f;
  if (!pcFichePersonnel(Base, Infos, numero, p, f)) throw EExceptionImpressionErreur("Ressource convoquée non trouvée !!");
  TCanevasImp& c = *bloc.Canevas;
  PoliceCorps(bloc);
  DessinerTitreSection(bloc, RectangleCellule(bloc, 0, 2, 1, 0), TraduireOuCle("FicAffInfosEleveIdentiteEleve"));
  Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), GetTexteRessource(numero, genre, true));
  Avancer(bloc, 1);
  if (p.Genre == ParticipantAutreImp && !RognerImp(f.Fonction).empty()) {
    Ecrire(c, RectangleCellule(bloc, 0, 2, 1, 0), f.Fonction);
    Avancer(bloc, 1);
  }
  Avancer(bloc, 1);
  std::int32_t ha = 0, ht = 0;
  DessinerAdresse(bloc, 0, ha, f.Pays != 0 ? Donnees.NomPays(f.Pays) : std::string(),
                  f.Ville != 0 ? Donnees.LibelleVille(f.Ville) : std::string(), f.CodePostal, f.Adresse[3], f.Adresse[2],
                  f.Adresse[1], f.Adresse[0]);
  DessinerTelephones(bloc, 1, ht, f.Email, f.AvecSMS, "", f.Portable, f.Telephone);
  bloc.HauteurUtilisee = std::max(ha, ht);
  return ResteDeLaPlace(bloc);
}

}  // namespace brevanor
