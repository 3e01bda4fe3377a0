#include "print/daily/ListeAbsencesImp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

TSourceAffichagesAbsencesImp& SourceAffichagesAbsences() {
  static TSourceAffichagesAbsencesImp source;
  return source;
}

BV_DEFINIR_CLASSE(TImprimableAbsences, TImprimableSourcesListes)
BV_DEFINIR_CLASSE(TImprimableListeAbsence, TImprimableAbsences)
BV_DEFINIR_CLASSE(TImprimableListeAbsenceGrille, TImprimableAbsences)

namespace {


// A print kind to the data genre of the absences models: teachers, groups, classes, class
// parts, rooms and students keep their number; any other kind gives the teacher.
std::uint8_t laGenreRessource(std::uint8_t genreImp) { return genreImp >= 1 && genreImp <= 5 ? genreImp : 0; }

std::int32_t laArrondi(double v) { return static_cast<std::int32_t>(std::lround(v)); }

}  // namespace

// ---- Hours

std::int32_t MinutesDuMasque(const THeuresParMotif& heures, std::uint8_t masque) {
  std::int32_t total = 0;
  for (std::size_t b = 0; b < NombreBitsMotifAbsence; ++b)
    if ((masque & (1u << b)) != 0) total += heures[b];
  return total;
}

std::string TexteHeuresAbsence(std::int32_t minutes) {
  if (minutes <= 0) return "-";
  char t[32];
  std::snprintf(t, sizeof t, "%dh%02d", minutes / 60, minutes % 60);
  return t;
}

// ---- The print's copy of the list

void TInfosImpressionListeAbsences::Remplir(const TTableRessourcesImp& table, const TDetailsListeAbsence& options,
                                            const IInfosAffichageListeAbsences& affichage) {
  std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (std::int32_t i = 0; i < table.Nombre(); ++i)
    ressources.insert({laGenreRessource(table.GetGenre(i)), table.GetNumero(i)});
  DetailCours.reset();
  ModeleImp = affichage.NouveauModele();
  ModeleImp->DefinirReglages(affichage.Reglages());
  ModeleImp->Vider();
  ModeleImp->DefinirRessources(ressources);
  ModeleImp->ConstruireLignes();
  std::vector<TLigneAffichageAbsence>& lignes = ModeleImp->Lignes();
  const std::uint8_t w = options.AvecDetails && options.AvecTousDetails ? 1 : 0;
  for (TLigneAffichageAbsence& l : lignes) {
    l.Visible = l.Niveau <= w;
    l.Deploye = l.Niveau < w;
  }
  ModeleImp->Trier();
  if (options.AvecDetails && options.IdentiqueAffichage) {
    // Rows matched by position: an absence expanded in the display shows its courses here.
    const std::vector<TLigneAffichageAbsence>& affichees = affichage.Lignes();
    const std::size_t n = std::min(affichees.size(), lignes.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (affichees[i].Niveau != 0 || !affichees[i].Deploye || lignes[i].Niveau != 0) continue;
      lignes[i].Deploye = true;
      for (std::size_t k = i + 1; k < lignes.size() && lignes[k].Niveau > 0; ++k) lignes[k].Visible = true;
    }
  }
  Visibles.clear();
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Visible) Visibles.push_back(static_cast<std::int32_t>(i));
  if (options.ContenuSeances) PreparerDetailSeances();
}

void TInfosImpressionListeAbsences::PreparerDetailSeances() {
  DetailCours = ModeleImp->CreerDetailCours(3, NomsParties);
  if (!DetailCours) return;
  const std::vector<TLigneAffichageAbsence>& lignes = ModeleImp->Lignes();
  for (std::int32_t i : Visibles) {
    const TLigneAffichageAbsence& l = lignes[static_cast<std::size_t>(i)];
    if (l.Niveau == 1) DetailCours->AjouterCours(i, l.Cours, l.RessourceCours);
  }
}

std::int32_t TInfosImpressionListeAbsences::NombreLignes() const {
  std::int32_t n = static_cast<std::int32_t>(Visibles.size());
  if (DetailCours)
    for (std::int32_t i : Visibles) n += DetailCours->NombreLignes(i);
  return n;
}

bool TInfosImpressionListeAbsences::LireLigne(std::int32_t n, TLigneImpressionAbsence& ligne) const {
  ligne = {};
  if (!ModeleImp || n < 1) return false;
  const std::vector<TLigneAffichageAbsence>& lignes = ModeleImp->Lignes();
  if (!DetailCours) {
    if (n > static_cast<std::int32_t>(Visibles.size())) return false;
    ligne.Ligne = &lignes[static_cast<std::size_t>(Visibles[static_cast<std::size_t>(n - 1)])];
    return true;
  }
  std::int32_t reste = n;
  for (std::int32_t i : Visibles) {
    const std::int32_t contenus = DetailCours->NombreLignes(i);
    ligne.Ligne = &lignes[static_cast<std::size_t>(i)];
    if (reste == 1) return true;
    if (reste <= 1 + contenus) {
      ligne.Contenu = true;
      ligne.LigneContenu = DetailCours->Ligne(i, reste - 1);
      return true;
    }
    reste -= 1 + contenus;
  }
  ligne = {};
  return false;
}

TTotauxListeAbsences TInfosImpressionListeAbsences::Totaux() const {
  return ModeleImp ? ModeleImp->Totaux() : TTotauxListeAbsences{};
}

// ---- Columns

std::vector<std::int32_t> TypesColonnesListeAbsences(bool classes, bool fusion, bool voirMotifs) {
  std::set<std::int32_t> gardes;
  for (std::int32_t t = 0; t < 12; ++t) gardes.insert(t);
  gardes.erase(classes ? 7 : 8);
  if (classes || fusion) {
    gardes.erase(4);
    gardes.erase(5);
  }
  if (classes || !fusion) gardes.erase(6);
  if (!voirMotifs) {
    for (std::int32_t t = 2; t <= 8; ++t) gardes.erase(t);
  } else {
    gardes.erase(9);
  }
  std::vector<std::int32_t> ordre;
  for (std::int32_t t : {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11})
    if (gardes.contains(t)) ordre.push_back(t);
  return ordre;
}

std::vector<std::int32_t> TypesColonnesGrilleAbsences(bool classes, bool voirMotifs) {
  std::vector<std::int32_t> types = classes ? std::vector<std::int32_t>{0, 2, 3, 4, 5}
                                            : std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6};
  if (!voirMotifs) std::erase_if(types, [](std::int32_t t) { return t == 1 || t == 2; });
  return types;
}

std::int32_t PoidsColonneGrilleAbsences(std::int32_t type) {
  static constexpr std::int32_t poids[] = {50, 10, 50, 60, 20, 50, 50};
  return type >= 0 && type < 7 ? poids[type] : 0;
}

std::uint8_t MasqueColonneListeAbsences(std::int32_t type) {
  switch (type) {
    case 4: return 2;
    case 5: return 8;
    case 6: return 10;
    case 7: return 4;
    case 8: return 16;
    case 9: return 31;
    default: return 0;
  }
}

std::string TexteDonneLieuA(const TLigneAffichageAbsence& ligne) {
  if (ligne.Niveau == 0 && MinutesDuMasque(ligne.Heures, 31) == 0 && ligne.MinutesRemplacees == 0) return {};
  if (ligne.Cours.size() > 1) return "+++";
  if (ligne.Cours.size() != 1 || ligne.Niveau == 0) return {};
  std::string texte;
  for (std::uint8_t genre = 1; genre <= 10; ++genre) {
    std::string textes, libelle;
    for (const TResultatCoursAbsence& r : ligne.Resultats) {
      if (r.Genre != genre) continue;
      libelle = r.Libelle;
      if (!textes.empty()) textes += ", ";
      textes += r.Texte;
    }
    if (libelle.empty() && textes.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += libelle + " (" + textes + ")";
  }
  return texte;
}

std::string TexteLigneContenu(const TLigneDetailCours& l) {
  std::string t = "   " + l.Libelle + " : " + l.Place + " - " + l.Duree;
  for (const std::string* s : {&l.Matiere, &l.Professeurs, &l.Classes, &l.Salles})
    if (!s->empty()) t += " - " + *s;
  return t;
}

const char* ImageGenreMotif(std::uint8_t genre) {
  switch (genre) {
    case 1: return "AbsProfMotifAdministratif";
    case 2: return "AbsProfMotifPersonnel";
    case 3: return "AbsProfAccompagnement";
    case 4: return "AbsClasse";
    default: return nullptr;
  }
}

// ---- The printables' base

TPossede<TOptionsImprimable> TImprimableAbsences::CreerOptionsImprimable() {
  return CreerPossede<TOptionsListeAbsence>();
}

void TImprimableAbsences::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

// ---- List mode

void TImprimableListeAbsence::Commencer() {
  Sources.Vider();
  Sources.Ajouter(CreerPossede<TListeSimple>(Infos ? Infos->NombreLignes() + 1 : 0));
  TImprimableListe::Commencer();
}

std::int32_t TImprimableListeAbsence::HauteurEnTeteListe(TBlocImpression& bloc) { return 3 * bloc.HauteurLigne; }

void TImprimableListeAbsence::DessinerEnTeteListe(TBlocImpression& bloc) {
  if (!Infos || Infos->Modele() == nullptr) return;
  const TReglagesListeAbsences r = Infos->Modele()->Reglages();
  DessinerPeriode(bloc, r.PremiereDate, r.DerniereDate, 3);
}

void TImprimableListeAbsence::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  const bool fusion = Infos && Infos->Modele() != nullptr && Infos->Modele()->Reglages().FusionAdministratifAccompagnement;
  const std::vector<std::int32_t> types = TypesColonnesListeAbsences(Classes(), fusion, VoirMotifs);
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  const std::int32_t h = c.LargeurTexte(" 9999h99 ");
  std::int32_t r = bloc.Largeur;
  for (std::int32_t t : types) {
    if (t >= 4 && t <= 10) r -= h;
    if (t == 3) r -= bloc.HauteurLigne;
  }
  l->Colonnes->ViderColonnes();
  for (std::int32_t t : types) {
    std::int32_t largeur = h;
    switch (t) {
      case 0: largeur = laArrondi(0.15 * r); break;
      case 1: largeur = laArrondi(0.35 * r); break;
      case 2: largeur = laArrondi(0.2 * r); break;
      case 3: largeur = bloc.HauteurLigne; break;
      case 11: largeur = laArrondi(0.3 * r); break;
      default: break;
    }
    l->Colonnes->AjouterColonne(t, largeur, 0);
  }
}

bool TImprimableListeAbsence::DessinerElements(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || !Infos) return false;
  TCanevasImp& c = *bloc.Canevas;
  const bool restait = !l->LignesFinies();
  DessinerTitres(bloc, *l, [&](std::int32_t type, const TRect& r) {
    static constexpr const char* cles[] = {"FicLsAbsAbsNom",  "FicLsAbsAbsDate", "FicLsAbsAbsMotif",
                                           "FicLsAbsAbsStatut", nullptr,        nullptr,
                                           nullptr,           nullptr,           nullptr,
                                           "FicLsAbsAbsHeure", "FicLsAbsAbsHeureR", "FicLsAbsADonneLieuA"};
    if (type < 4 || type > 8) {
      DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, TraduireOuCle(cles[type]));
      return;
    }
    // The reason kind's picture at the right end, the hours' title in the rest.
    const std::int32_t cote = r.Bottom - r.Top;
    TRect texte = r;
    static constexpr const char* images[] = {"AbsProfMotifAdministratif", "AbsProfAccompagnement", nullptr,
                                             "AbsProfMotifPersonnel", "AbsClasse"};
    if (type == 6) {
      // Accompaniment "+" administrative, from left to right.
      const TRect administratif{r.Right - cote, r.Top, r.Right, r.Bottom};
      const TRect plus{r.Right - 2 * cote, r.Top, r.Right - cote, r.Bottom};
      const TRect accompagnement{r.Right - 3 * cote, r.Top, r.Right - 2 * cote, r.Bottom};
      DessinerImageCarree(c, accompagnement, 0.875, "AbsProfAccompagnement");
      DessinerTexte(c, plus, "", false, AlignCentreV, AlignCentreH, "+");
      DessinerImageCarree(c, administratif, 0.875, "AbsProfMotifAdministratif");
      texte.Right -= 3 * cote;
    } else {
      DessinerImageCarree(c, TRect{r.Right - cote, r.Top, r.Right, r.Bottom}, 0.875, images[type - 4]);
      texte.Right -= cote;
    }
    DessinerTexte(c, texte, ".", true, AlignCentreV, AlignGauche, TraduireOuCle("FicLsAbsAbsHeureP"));
  });
  const std::int32_t total = Infos->NombreLignes();
  while (!l->LignesFinies() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
    if (l->LigneCourante == total) {
      DessinerTotaux(bloc, *l);
    } else {
      TLigneImpressionAbsence ligne;
      if (Infos->LireLigne(l->LigneCourante + 1, ligne)) {
        if (ligne.Contenu)
          DessinerContenu(bloc, *l, ligne.LigneContenu);
        else
          DessinerLigne(bloc, *l, *ligne.Ligne);
      }
    }
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
  }
  // The list goes on over the page: a line closes this one.
  if (!l->LignesFinies()) FermerTableau(bloc, *l);
  return restait;
}

void TImprimableListeAbsence::DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneAffichageAbsence& ligne) {
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  c.Police.Gras = ligne.Niveau == 0;
  const std::int32_t n = l.Colonnes->NombreColonnes();
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t type = l.Colonnes->Colonne(i).Identifiant;
    const TRect r = l.RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    std::uint8_t cotes = CotesTous;
    switch (type) {
      case 0: {
        if (ligne.Niveau != 0) {
          cotes = CotesGaucheDroite;
          break;
        }
        cotes = CotesGaucheDroite | BordureHaut;
        TRect nom = r;
        if (!Classes() && ligne.CoEnseignement) {
          const std::int32_t cote = r.Bottom - r.Top;
          DessinerImageCarree(c, TRect{r.Right - cote, r.Top, r.Right, r.Bottom}, 0.875, "CoursCoEnseignement");
          nom.Right -= cote;
        }
        DessinerTexte(c, nom, ".", true, AlignCentreV, AlignGauche, ligne.Ressource);
        break;
      }
      case 1: DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, ligne.Dates); break;
      case 2: DessinerMotif(c, r, ligne.CouleurMotif, ligne.Motif); break;
      case 3: DessinerImageCarree(c, r, 1.0, ImageGenreMotif(ligne.GenreMotif)); break;
      case 10: DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, TexteHeuresAbsence(ligne.MinutesRemplacees)); break;
      case 11: DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, TexteDonneLieuA(ligne)); break;
      default:
        DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite,
                      TexteHeuresAbsence(MinutesDuMasque(ligne.Heures, MasqueColonneListeAbsences(type))));
        break;
    }
    TImprimableOldListe::DessinerBordures(c, r, clBlack, cotes);
  }
}

void TImprimableListeAbsence::DessinerContenu(TBlocImpression& bloc, TListe& l, const TLigneDetailCours& contenu) {
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  const TRect nom = l.RectangleCellule(bloc, bloc.NombreLignes, 0, 1);
  TImprimableOldListe::DessinerBordures(c, nom, clBlack, CotesGaucheDroite);
  const TRect reste = l.RectangleCellule(bloc, bloc.NombreLignes, 1, l.Colonnes->NombreColonnes() - 1);
  c.Police.Italique = true;
  DessinerTexte(c, reste, ".", true, AlignCentreV, AlignGauche, TexteLigneContenu(contenu));
  TImprimableOldListe::DessinerBordures(c, reste, clBlack, CotesTous);
  AppliquerPoliceListe(c);
}

void TImprimableListeAbsence::DessinerTotaux(TBlocImpression& bloc, TListe& l) {
  TCanevasImp& c = *bloc.Canevas;
  const TTotauxListeAbsences totaux = Infos->Totaux();
  const std::int32_t n = l.Colonnes->NombreColonnes();
  const TRect ligne = l.RectangleCellule(bloc, bloc.NombreLignes, 0, n);
  c.Stylo.Couleur = clBlack;
  TDessinImp::Ligne(c, ligne.Left, ligne.Top, ligne.Right, ligne.Top);
  // The label spans the columns before the first hours (name, date and, with the reasons, the
  // status and the reason).
  std::int32_t etiquette = 0;
  while (etiquette < n && l.Colonnes->Colonne(etiquette).Identifiant < 4) ++etiquette;
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  if (etiquette > 0)
    DessinerTexte(c, l.RectangleCellule(bloc, bloc.NombreLignes, 0, etiquette), ".", true, AlignCentreV, AlignDroite,
                  TraduireOuCle("FicLsAbsTotaux") + " " + TexteHeuresAbsence(MinutesDuMasque(totaux.Heures, 31)));
  const bool couleur = !EstNoirEtBlanc();
  for (std::int32_t i = etiquette; i < n; ++i) {
    const std::int32_t type = l.Colonnes->Colonne(i).Identifiant;
    if (type < 4 || type > 10) continue;
    const TRect r = l.RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    if (couleur) TDessinImp::Remplir(c, r, Couleurs.Sombre);
    c.Police.Couleur = couleur ? clWhite : clBlack;
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite,
                  TexteHeuresAbsence(type == 10 ? totaux.MinutesRemplacees
                                                : MinutesDuMasque(totaux.Heures, MasqueColonneListeAbsences(type))));
    TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
  }
  AppliquerPoliceListe(c);
}

// ---- Grid mode

bool TImprimableListeAbsenceGrille::EnregistrementImprime(const TEnregistrementGrilleAbsence& e) const {
  const TDetailsListeAbsence& d = OptionsAbsences().Details;
  if (e.Tete) return true;
  if (!d.AvecDetails) return false;
  if (d.IdentiqueAffichage) return e.Affiche;
  return d.AvecTousDetails;
}

void TImprimableListeAbsenceGrille::Commencer() {
  Sources.Vider();
  Sources.Ajouter(CreerPossede<TListeSimple>(Table ? Table->NombreEnregistrements() : 0));
  TImprimableListe::Commencer();
}

void TImprimableListeAbsenceGrille::PreparerColonnes(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr) return;
  const std::vector<std::int32_t> types = TypesColonnesGrilleAbsences(Classes(), VoirMotifs);
  std::int32_t somme = 0;
  for (std::int32_t t : types) somme += PoidsColonneGrilleAbsences(t);
  l->Colonnes->ViderColonnes();
  for (std::int32_t t : types)
    l->Colonnes->AjouterColonne(t, laArrondi(static_cast<double>(bloc.Largeur) / somme * PoidsColonneGrilleAbsences(t)), 0);
}

bool TImprimableListeAbsenceGrille::DessinerElements(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr || !Table) return false;
  TCanevasImp& c = *bloc.Canevas;
  const bool restait = !l->LignesFinies();
  DessinerTitres(bloc, *l, [&](std::int32_t type, const TRect& r) {
    static constexpr const char* cles[] = {nullptr,
                                           "FicGrAbsSt",
                                           "FicGrAbsAbsenStrMotif",
                                           "FicGrAbsAbsenStrDates",
                                           "FicGrAbsAbsenStrHeure",
                                           nullptr,
                                           "FicGrAbsAbsenStrMatiere"};
    const char* cle = cles[type];
    if (type == 0) cle = Classes() ? "FicGrAbsAbsenStrClasse" : "FicGrAbsAbsenStrProfesseur";
    if (type == 5) cle = Classes() ? "FicGrAbsAbsenStrAccompagnateur" : "FicGrAbsAbsenStrRemplace";
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, TraduireOuCle(cle));
  });
  const std::int32_t n = l->Colonnes->NombreColonnes();
  while (!l->LignesFinies()) {
    const TEnregistrementGrilleAbsence e = Table->Enregistrement(l->LigneCourante + 1);
    if (!EnregistrementImprime(e)) {
      l->LigneSuivante();
      continue;
    }
    if (!ResteLaPlace(bloc, bloc.HauteurLigne)) break;
    AppliquerPoliceListe(c);
    c.Police.Gras = e.Tete;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t type = l->Colonnes->Colonne(i).Identifiant;
      const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
      std::uint8_t cotes = CotesTous;
      switch (type) {
        case 0:
          cotes = e.Tete ? CotesGaucheDroite | BordureHaut : CotesGaucheDroite;
          if (e.Tete) DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, e.Ressource);
          break;
        case 1:
          if (e.Tete) DessinerImageCarree(c, r, 1.0, e.GenreMotif <= 3 ? ImageGenreMotif(e.GenreMotif) : nullptr);
          break;
        case 2:
          if (e.Tete) DessinerMotif(c, r, e.CouleurMotif, e.Motif);
          break;
        case 3: DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, e.Dates); break;
        case 4: DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, e.DureePas == 0 ? std::string("-") : e.Duree); break;
        case 5: DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, e.Remplacements); break;
        default: DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, e.Matieres); break;
      }
      TImprimableOldListe::DessinerBordures(c, r, clBlack, cotes);
    }
    bloc.AvancerLignes(1, true);
    l->LigneSuivante();
  }
  FermerTableau(bloc, *l);
  AppliquerPoliceListe(c);
  return restait;
}

// ---- Runs

bool ImprimerListeAbsences(TRapportListeZOK& rapport, TImprimableListeAbsence& imprimable,
                           const TTableRessourcesImp& table, const IInfosAffichageListeAbsences& affichage,
                           bool apercu) {
  auto infos = std::make_unique<TInfosImpressionListeAbsences>();
  infos->Remplir(table, imprimable.OptionsAbsences().Details, affichage);
  imprimable.SetInfos(std::move(infos));
  return rapport.Lancer(apercu);
}

bool ImprimerGrilleAbsences(TRapportListeZOK& rapport, TImprimableListeAbsenceGrille& imprimable,
                            const TTableRessourcesImp& table, std::uint8_t choixDonnees,
                            const ITableGrilleAbsences& affichage, bool apercu) {
  std::unique_ptr<ITableGrilleAbsences> copie = affichage.Copier();
  if (choixDonnees != ChoixImpSelection) {
    copie->Recreer();
    for (std::int32_t i = 0; i < table.Nombre(); ++i)
      copie->AjouterAbsences(laGenreRessource(table.GetGenre(i)), table.GetNumero(i));
  }
  imprimable.SetTable(std::move(copie));
  return rapport.Lancer(apercu);
}

// ---- The dialog's rules

TDispositionListeAbsences DispositionListeAbsences(std::uint8_t genreAffichage, bool grille) {
  TDispositionListeAbsences d;
  const bool classes = genreAffichage == GenreAbsencesClasses;
  d.Hauteur = classes ? 555 : 535;
  d.HauteurGroupe = HauteurGroupeListeAbsences;
  d.Titre = classes ? "Liste des absences des classes" : "Liste des absences des professeurs";
  d.TitreFenetre = classes ? std::string("Impression des absences des classes")
                           : TraduireOuCle("FicImpAbsencesProfesseursTitreFenetre");
  if (grille && classes) {
    d.GroupeVisible = false;
    d.Hauteur -= d.HauteurGroupe;
    d.HauteurGroupe = 0;
  } else if (grille) {
    d.SeancesVisible = false;
    d.HauteurGroupe -= 20;
    d.Hauteur -= 20;
  }
  return d;
}

TActivationsListeAbsences ActivationsListeAbsences(const TDetailsListeAbsence& d, std::uint8_t choixDonnees) {
  return {d.AvecDetails, d.AvecDetails, d.AvecDetails && choixDonnees == ChoixImpSelection};
}

bool QuitterIdentiqueAbsences(TDetailsListeAbsence& d) {
  if (!d.IdentiqueAffichage) return false;
  d.IdentiqueAffichage = false;
  d.AvecTousDetails = true;
  return true;
}

bool EstAffichageListeAbsences(
    const std::function<bool(const char* groupe, const char* onglet, const char* affichage)>& estCourant) {
  if (!estCourant) return false;
  for (const char* groupe : {"ABS", "QUOTI"})
    for (const char* onglet : {"PROF", "CLA"})
      if (estCourant(groupe, onglet, "LISTE")) return true;
  return false;
}

TComptesListeAbsences ComptesListeAbsences(ISourcesRessourcesImp& sources, std::uint8_t genreAffichage,
                                           bool partiesAPart) {
  TComptesListeAbsences c;
  TListeRessourcesImp::CompterRessources(sources, GenreListeAbsences(genreAffichage), partiesAPart, c.Nombres);
  for (std::size_t i = 0; i < 3; ++i) c.Totaux[i] = TotalRessources(c.Nombres[i]);
  if (c.Nombres[2].Nombre1 + c.Nombres[2].Nombre2 == 0) c.Refus = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  return c;
}

}  // namespace brevanor
