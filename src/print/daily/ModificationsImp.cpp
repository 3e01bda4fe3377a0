#include "print/daily/ModificationsImp.h"

#include <algorithm>
#include <set>

#include "core/objects/Traduction.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TListeModifications, TListe)
BV_DEFINIR_CLASSE(TImprimableModifications, TImprimableSourcesListes)

namespace {

constexpr TChaineDeRessource RS_ModPlace{"ImpZOK_ModificationZOK_RS_Place", "Place"};
constexpr TChaineDeRessource RS_ModDuree{"ImpZOK_ModificationZOK_RS_Duree", "Durée"};
constexpr TChaineDeRessource RS_ModMatiere{"ImpZOK_ModificationZOK_RS_Matiere", "Matière"};
constexpr TChaineDeRessource RS_ModClasse{"ImpZOK_ModificationZOK_RS_Classe", "Classe"};
constexpr TChaineDeRessource RS_ModProfesseur{"ImpZOK_ModificationZOK_RS_Professeur", "Professeur"};
constexpr TChaineDeRessource RS_ModSalle{"ImpZOK_ModificationZOK_RS_Salle", "Salle"};
constexpr TChaineDeRessource RS_ModCoursInitial{"ImpZOK_ModificationZOK_RS_CoursInitial", "Cours initial"};
constexpr TChaineDeRessource RS_ModCoursAssure{"ImpZOK_ModificationZOK_RS_CoursAssure", "Cours assuré"};
constexpr TChaineDeRessource RS_ModCoursExceptionnel{"ImpZOK_ModificationZOK_RS_CoursExceptionnel",
                                                  "Cours exceptionnel"};
constexpr TChaineDeRessource RS_ModCoursAnnule{"ImpZOK_ModificationZOK_RS_CoursAnnule", "Cours annulé"};

// The identifier's kind on its side: 0 place, 1 duration, 2 subject, 3 class, 4 teacher, 5 room.
std::int32_t modSorte(std::int32_t id) { return id >= 7 ? id - 7 : id; }

std::string modTitre(std::int32_t id) {
  static constexpr const TChaineDeRessource* titres[] = {&RS_ModPlace,  &RS_ModDuree,      &RS_ModMatiere,
                                                         &RS_ModClasse, &RS_ModProfesseur, &RS_ModSalle};
  const std::int32_t s = modSorte(id);
  return s >= 0 && s < 6 ? TexteRessource(*titres[s]) : std::string();
}

std::int32_t modPoids(std::int32_t id) {
  static constexpr std::int32_t poids[] = {12, 0, 10, 10, 9, 6};
  const std::int32_t s = modSorte(id);
  return s >= 0 && s < 6 ? poids[s] : 0;
}

// The names of a course in a kind's column; none for the other columns.
const std::vector<std::string>* modNoms(const TCoursModification& c, std::int32_t sorte) {
  switch (sorte) {
    case 3: return &c.Classes;
    case 4: return &c.Professeurs;
    case 5: return &c.Salles;
    default: return nullptr;
  }
}

std::int32_t modCours(const TLigneModification& l, std::uint8_t cote) { return cote == 0 ? l.CoursInitial : l.CoursAssure; }

}  // namespace

std::vector<std::int32_t> ColonnesModifications(const IInfosAffichageModifications& modele) {
  std::vector<std::int32_t> aPosition(14, ColonneSeparateurModification);
  for (std::int32_t id = 0; id <= 12; ++id) {
    const std::int32_t p = modele.PositionColonne(id);
    if (p >= 1 && p <= 13) aPosition[static_cast<std::size_t>(p)] = id;
  }
  std::vector<std::int32_t> ids;
  for (std::int32_t p = 1; p <= 13; ++p)
    if (aPosition[static_cast<std::size_t>(p)] != ColonneSeparateurModification) ids.push_back(aPosition[static_cast<std::size_t>(p)]);
  return ids;
}

std::int32_t NombreLignesModification(const IInfosAffichageModifications& modele, const TLigneModification& ligne) {
  if (ligne.Genre != 2) return 1;
  std::int32_t n = 1;
  for (std::uint8_t cote = 0; cote < 2; ++cote) {
    TCoursModification c;
    if (modCours(ligne, cote) < 0 || !modele.Cours(modCours(ligne, cote), c)) continue;
    for (std::int32_t sorte = 3; sorte <= 5; ++sorte) n = std::max(n, static_cast<std::int32_t>(modNoms(c, sorte)->size()));
  }
  return n;
}

TListeModifications::TListeModifications(std::unique_ptr<IInfosAffichageModifications> modele)
    : TListe(CreerPossede<TColonnesImprimableListe>()), Modele(std::move(modele)) {}

void TImprimableModifications::Initialiser(const TTableRessourcesImp& ressources,
                                           const IInfosAffichageModifications& affichage) {
  Ressources = &ressources;
  Affichage = &affichage;
}

void TImprimableModifications::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableModifications::Commencer() {
  Sources.Vider();
  if (Affichage != nullptr) {
    std::unique_ptr<IInfosAffichageModifications> modele = Affichage->NouveauModele();
    const TReglagesModifications r = Affichage->Reglages();
    modele->DefinirReglages(r);
    const bool elargir = r.Genre == 2 && !ListeClassesDeployee;
    std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
    if (r.Genre != 0 && Ressources != nullptr)
      for (std::int32_t i = 0; i < Ressources->Nombre(); ++i)
        ressources.insert({TConvertisseurGenre::GenreDeGenreImp(Ressources->GetGenre(i)), Ressources->GetNumero(i)});
    modele->DefinirRessources(ressources, elargir, elargir);
    modele->Calculer();
    Sources.Ajouter(CreerPossede<TListeModifications>(std::move(modele)));
  }
  TImprimableListe::Commencer();
}

void TImprimableModifications::PreparerColonnes(TBlocImpression& bloc) {
  TListeModifications* l = ListeModifications();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  const auto& conv = Rapport.Convertisseur();
  const std::int32_t w = c.LargeurTexte("99h99") + Options().MargesInternes.MargeEnPixels(0, conv) +
                         Options().MargesInternes.MargeEnPixels(2, conv);
  l->Colonnes->ViderColonnes();
  for (std::int32_t id : ColonnesModifications(*l->Modele)) {
    if (modSorte(id) == 1)
      l->Colonnes->AjouterColonne(id, w, 0);
    else
      l->Colonnes->AjouterColonne(id, modPoids(id), ColonneExtensible);
  }
  (void)l->Colonnes->Etirer();
}

void TImprimableModifications::DessinerEnTeteListe(TBlocImpression& bloc) {
  TListeModifications* l = ListeModifications();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  const TReglagesModifications r = l->Modele->Reglages();
  DessinerPeriode(bloc, r.PremiereDate, r.DerniereDate, 2);
  // Title row 1: each side's name over its six columns.
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = l->Colonnes->NombreColonnes();
  const std::int32_t moitie = std::min(6, n);
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  for (const auto& [premiere, nombre, texte] :
       {std::tuple{0, moitie, TexteRessource(RS_ModCoursInitial)}, std::tuple{moitie, n - moitie, TexteRessource(RS_ModCoursAssure)}}) {
    if (nombre <= 0) continue;
    const TRect cellule = Cellule(bloc, *l, premiere, nombre);
    TDessinImp::Remplir(c, cellule, clSilver);
    DessinerTexte(c, cellule, ".", true, AlignCentreV, AlignCentreH, texte);
    TImprimableOldListe::DessinerBordures(c, cellule, clBlack, CotesTous);
  }
  bloc.AvancerLignes(1, true);
  DessinerTitresTextes(bloc, *l, modTitre);
}

bool TImprimableModifications::DessinerElements(TBlocImpression& bloc) {
  TListeModifications* l = ListeModifications();
  if (l == nullptr || bloc.Canevas == nullptr || l->LignesFinies()) return false;
  bool dessine = false;
  while (!l->LignesFinies()) {
    TLigneModification ligne;
    const bool totaux = l->EstLigneTotaux();
    if (!totaux && !l->Modele->Ligne(l->LigneCourante + 1, ligne)) break;
    const std::int32_t lignes = totaux ? 1 : NombreLignesModification(*l->Modele, ligne);
    if (!LignesTiennent(bloc, lignes)) break;
    if (totaux)
      DessinerTotaux(bloc, *l);
    else if (ligne.Genre == 2)
      DessinerModification(bloc, *l, ligne, lignes, !dessine);
    else
      DessinerEnTete(bloc, *l, ligne);
    l->LigneSuivante();
    dessine = true;
  }
  FermerTableau(bloc, *l);
  AppliquerPoliceListe(*bloc.Canevas);
  // A row that never fits draws nothing: the framework then ends the run.
  return dessine;
}

void TImprimableModifications::DessinerEnTete(TBlocImpression& bloc, TListeModifications& l,
                                              const TLigneModification& ligne) {
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = l.Colonnes->NombreColonnes();
  const TCouleursGenre couleurs = CouleursGenre(ligne.Genre == 0 ? 3 : 2);
  const TRect r = Cellule(bloc, l, 0, n);
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  c.Police.Couleur = couleurs.Texte;
  TDessinImp::Remplir(c, r, couleurs.Fond);
  if (ligne.Genre == 0) {
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, ligne.TexteGroupe);
  } else if (l.Modele->Reglages().Tri == 2) {
    // Sorted by the held courses: the held side's heading over the held columns.
    const std::int32_t moitie = std::min(6, n);
    DessinerTexte(c, Cellule(bloc, l, moitie, n - moitie), ".", true, AlignCentreV, AlignGauche, ligne.EnTete[1]);
  } else {
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, ligne.EnTete[0]);
  }
  TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
  bloc.AvancerLignes(1, true);
  AppliquerPoliceListe(c);
}

void TImprimableModifications::DessinerModification(TBlocImpression& bloc, TListeModifications& l,
                                                    const TLigneModification& ligne, std::int32_t lignes,
                                                    bool premiereDuBloc) {
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = l.Colonnes->NombreColonnes();
  const std::int32_t moitie = std::min(6, n);
  const std::int32_t numero = l.LigneCourante + 1;
  const bool debutGroupe = l.Modele->DebutGroupe(numero, 0) == numero;
  const std::int32_t hl = bloc.HauteurLigne;
  for (std::uint8_t cote = 0; cote < 2; ++cote) {
    const std::int32_t premiere = cote == 0 ? 0 : moitie, nombre = cote == 0 ? moitie : n - moitie;
    if (nombre <= 0) continue;
    // Planned cells are closed at the top only where their run begins (or the page does).
    const std::uint8_t cotes = cote == 1 || debutGroupe || premiereDuBloc ? BordureHaut | CotesGaucheDroite
                                                                          : CotesGaucheDroite;
    TCoursModification cours;
    if (modCours(ligne, cote) < 0 || !l.Modele->Cours(modCours(ligne, cote), cours)) {
      AppliquerPoliceListe(c);
      const TRect r = Cellule(bloc, l, premiere, nombre);
      DessinerTexte(c, r, ".", true, AlignCentreV, cote == 0 ? AlignDroite : AlignGauche,
                    TexteRessource(cote == 0 ? RS_ModCoursExceptionnel : RS_ModCoursAnnule));
      TImprimableOldListe::DessinerBordures(c, Cellule(bloc, l, premiere, nombre, lignes), clBlack, cotes);
      continue;
    }
    const bool ecrire = premiereDuBloc || cote == 1 || debutGroupe;
    for (std::int32_t i = premiere; i < premiere + nombre; ++i) {
      const std::int32_t sorte = modSorte(l.Colonnes->Colonne(i).Identifiant);
      const TRect cellule = Cellule(bloc, l, i, 1, lignes);
      AppliquerPoliceListe(c);
      if (ecrire) {
        if (const std::vector<std::string>* noms = modNoms(cours, sorte)) {
          for (std::size_t k = 0; k < noms->size(); ++k) {
            const std::int32_t haut = cellule.Top + static_cast<std::int32_t>(k) * hl;
            DessinerTexte(c, TRect{cellule.Left, haut, cellule.Right, haut + hl}, ".", true, AlignCentreV, AlignGauche,
                          (*noms)[k]);
          }
        } else {
          // Place, duration and subject broken at blanks to the cell's width, from the top.
          const std::string& texte = sorte == 0 ? cours.Place : sorte == 1 ? cours.Duree : cours.Matiere;
          const auto& conv = Rapport.Convertisseur();
          const std::int32_t marges =
              Options().MargesInternes.MargeEnPixels(0, conv) + Options().MargesInternes.MargeEnPixels(2, conv);
          std::vector<std::string> morceaux;
          (void)TDessinImp::DecouperTexte(c, texte, &morceaux, " ", std::max(1, cellule.Largeur() - marges));
          for (std::size_t k = 0; k < morceaux.size() && static_cast<std::int32_t>(k) < lignes; ++k) {
            const std::int32_t haut = cellule.Top + static_cast<std::int32_t>(k) * hl;
            DessinerTexte(c, TRect{cellule.Left, haut, cellule.Right, haut + hl}, "", false, AlignHaut,
                          sorte == 1 ? AlignDroite : AlignGauche, morceaux[k]);
          }
        }
      }
      TImprimableOldListe::DessinerBordures(c, cellule, clBlack, cotes);
    }
  }
  bloc.AvancerLignes(lignes, true);
  AppliquerPoliceListe(c);
}

void TImprimableModifications::DessinerTotaux(TBlocImpression& bloc, TListeModifications& l) {
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = l.Colonnes->NombreColonnes();
  const TCouleursGenre couleurs = CouleursGenre(2);
  const TRect r = Cellule(bloc, l, 0, n);
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  c.Police.Couleur = couleurs.Texte;
  TDessinImp::Remplir(c, r, couleurs.Fond);
  TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t id = l.Colonnes->Colonne(i).Identifiant;
    if (modSorte(id) != 1) continue;
    const TRect cellule = Cellule(bloc, l, i, 1);
    DessinerTexte(c, cellule, ".", true, AlignCentreV, AlignDroite, l.Modele->TexteTotalDuree(CoteColonneModification(id)));
    TImprimableOldListe::DessinerBordures(c, cellule, clBlack, CotesTous);
  }
  bloc.AvancerLignes(1, true);
  AppliquerPoliceListe(c);
}

}  // namespace brevanor
