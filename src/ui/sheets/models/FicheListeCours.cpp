/*
 * Answers the course list's questions from plain values, recognising a column by comparing its
 * identifier with the ColonnesCours table. The answers chain: GenreBoiteExport picks the kind of
 * box BoiteExportMorVane fills, StatutSTSWEBCours prepares what BoiteSTSWEB lists, and
 * CleRaisonPlacesPossibles decides both the reason cell and its hand cursor. TVieBoiteExport alone
 * keeps state between calls, in the order Presser, Echeance, Construite, with Relacher possible at
 * each stage.
 */
#include "ui/sheets/models/FicheListeCours.h"

#include <algorithm>
#include <array>

#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor {

bool PublicationCoursSousPatience(std::uint32_t lignesSelectionnees) {
  return lignesSelectionnees > SeuilPublicationCoursImmediate;
}

namespace {

// Writes identifiant as soon as the criterion is in range, even when the answer is false, so it is
// to be used only on true. The range test must come before the table is indexed.
bool flcAffichee(const std::vector<TColonneFiche>& colonnes, std::uint8_t critere, std::string& identifiant) {
  if (critere == 0 || critere >= NombreColonnesCours) return false;
  identifiant = ColonnesCours[critere].Identifiant;
  const auto c = std::find_if(colonnes.begin(), colonnes.end(), [&](const TColonneFiche& x) { return x.Identifiant == identifiant; });
  return c != colonnes.end() && c->Affichee && c->Autorisee;
}

}  // namespace

TTriCours ColonnesTriCours(const std::vector<TColonneFiche>& colonnes, std::uint8_t critere1, std::uint8_t critere2,
                           const TMembreFicheListe& membre) {
  TTriCours t;
  t.Niveau1 = ColonneTriEffective(colonnes, critere1, membre);
  std::string id;
  if (critere2 != critere1 && flcAffichee(colonnes, critere2, id))
    t.Niveau2 = id;
  else
    t.Niveau2 = ColonnesCours[critere1 == ColCoursProf ? ColCoursClasse : ColCoursProf].Identifiant;
  return t;
}

int AutorisationForceeCours(std::string_view identifiant, const TReglagesListeCours& r) {
  if (identifiant == ColonnesCours[ColCoursDiscipline].Identifiant) return r.OngletServices ? 1 : 0;
  if (identifiant == ColonnesCours[ColCoursStatusExportSTSWEB].Identifiant)
    return r.ExportSTSWEB && r.ConstruiteDepuisSTSWEB ? 1 : 0;
  if (identifiant == ColonnesCours[ColCoursCoEns].Identifiant) return r.GestionCoEnseignement ? 1 : 0;
  return -1;
}

bool RequeteModificationCours(bool boiteOuverte, bool consultation, std::string_view colonne) {
  if (boiteOuverte) return false;
  return !consultation || colonne == ColonnesCours[ColCoursRepartition].Identifiant;
}

bool RequeteSuppressionCours(bool boiteOuverte, bool celluleRaison, bool consultation, bool coursSupprimable) {
  return !boiteOuverte && !celluleRaison && !consultation && coursSupprimable;
}

const char* CleRaisonPlacesPossibles(std::uint8_t statutCours, std::uint8_t raisonEchec) {
  static constexpr std::array<const char*, 10> cles{
      "FicListeCoursDomaineCloture",         "FicListeCoursSommeDesPlagesLibres",
      "FicListeCoursAucunePlageLibre",       "FicListeCoursTropCoursMemeMatiere",
      "FicListeCoursTropCoursMemeMatiereParRapport", "FicListeCoursPlageAvecInterclasse",
      "FicListeCoursPasDePlaceAvecPlagesLibres", "FicListeCoursPlageAvecDP",
      "FicListeCoursCeCoursNePeutEtrePlace", "FicListeCoursQuinzaineCoursFilsIncompatibleDomaine"};
  // Reasons count from 1 and the array from 0: reason 1 reads cles[0], reason 10 reads cles[9],
  // while 0 and 11 give nullptr. The range test also keeps the subtraction below from wrapping on
  // 0.
  if (statutCours != 0 || raisonEchec < 1 || raisonEchec > cles.size()) return nullptr;
  return cles[raisonEchec - 1u];
}

bool CelluleRaisonPlacesPossibles(std::string_view colonne, std::uint8_t statutCours, std::uint8_t raisonEchec) {
  return colonne == ColonnesCours[ColCoursNbPlacesPossibles].Identifiant &&
         CleRaisonPlacesPossibles(statutCours, raisonEchec) != nullptr;
}

TCompteursCours CompteursListeCours(const TEtatEnteteCours& e, std::uint32_t listes, std::uint32_t total,
                                    std::uint32_t selectionnes) {
  TCompteursCours c;
  if (!e.OngletCours) return c;
  c.Afficher = true;
  c.Selection = std::to_string(selectionnes);
  c.Extraction = std::to_string(listes) + " / " + std::to_string(total);
  // With 4 periods, current period 1 keeps the plain counts and 2 adds the durations. A single
  // period adds them whatever its number, unless several grids are shown below width step 7.
  const bool simples = (e.NombrePeriodes != 1 && e.PeriodeCourante < 2) || (e.PlusieursGrilles && e.PasLargeur < 7);
  if (simples) return c;
  c.Selection += " / " + e.DureeFiche;
  c.Extraction += "  (" + e.DureeExtraction + " / " + e.DureeTous + ")";
  return c;
}

bool SaisieContinueeSurVides(std::string_view colonne) {
  return colonne == ColonnesCours[ColCoursSite].Identifiant || colonne == ColonnesCours[ColCoursDiscipline].Identifiant ||
         colonne == ColonnesCours[ColLibelleCours].Identifiant;
}

bool CoursASaisir(std::string_view colonne, bool dansDomaine, std::uint32_t site, std::uint32_t discipline,
                  std::uint32_t libelle) {
  if (!dansDomaine) return false;
  if (colonne == ColonnesCours[ColCoursSite].Identifiant) return site == 0;
  if (colonne == ColonnesCours[ColCoursDiscipline].Identifiant) return discipline < 2;
  if (colonne == ColonnesCours[ColLibelleCours].Identifiant) return libelle == 0;
  return false;
}

int LignesJusquAuCoursASaisir(int ligne, int nombreLignes, const std::function<bool(int ligne)>& aSaisir) {
  // The search starts under the edited row and not before row 1. With ligne 2, nombreLignes 6 and
  // row 5 the first one taken, the answer is 3; with none taken r stops at 6 and the answer is 4.
  // An empty aSaisir takes no row.
  int r = std::max(ligne + 1, 1);
  while (r < nombreLignes && !(aSaisir && aSaisir(r))) ++r;
  return r - ligne;
}

bool CurseurMainCours(const TSurvolCours& s) {
  // The right edge is excluded: with DroiteCellule 100 and LargeurImage 16, X counts from 82 to
  // 99.
  if (s.Colonne == ColonnesCours[ColCoursStatusExportMorVane].Identifiant)
    return s.IndicateursExport != 0 && s.X >= s.DroiteCellule - s.LargeurImage - 2 && s.X < s.DroiteCellule;
  if (s.Colonne == ColonnesCours[ColCoursNbPlacesPossibles].Identifiant)
    return CleRaisonPlacesPossibles(s.StatutCours, s.RaisonEchec) != nullptr;
  if (s.Colonne == ColonnesCours[ColCoursStatusExportSTSWEB].Identifiant) return s.RaisonsSTSWEB != 0;
  return false;
}

const char* CleBulleExportMorVane(std::uint8_t etatExport, std::uint16_t indicateurs) {
  // Taking 0x100 out leaves the mask 0x6d, so 0x100 alone keeps the hints of states 0 and 1 while
  // 0x20 removes them. State 2 doesn't look at the indicators.
  const bool probleme = (indicateurs & ExportMorVaneProblemes & ~0x100u) != 0;
  switch (etatExport) {
    case 0: return probleme ? nullptr : "FicListeCoursHintStatusExportMorVaneNotation";
    case 1: return probleme ? nullptr : "FicListeCoursHintStatusExportMorVaneZOK";
    case 2: return "FicListeCoursHintStatusPasExportMorVane";
    default: return nullptr;
  }
}

int SupplementBulleCours(std::string_view colonne, bool fils) {
  if (!fils) return 0;
  for (const std::uint8_t c : {ColCoursProf, ColCoursMatiere, ColCoursClasse, ColCoursEffectif, ColCoursSalle})
    if (colonne == ColonnesCours[c].Identifiant) return 10;
  return 0;
}

std::uint16_t IndicateursExportMorVane(std::uint8_t etatExport, std::uint16_t indicateurs) {
  // With 0 in place of the indicators, PressionOuvreBoiteExport refuses the press and
  // GenreBoiteExport answers Aucune.
  return etatExport == 2 ? 0 : indicateurs;
}

bool PressionOuvreBoiteExport(std::uint16_t f) {
  return (f & (ExportMorVaneProblemes | ExportMorVaneDetail | ExportMorVaneNonPlace)) != 0;
}

TGenreBoiteExport GenreBoiteExport(std::uint16_t f) {
  // The order of the tests is the priority: 0x30 holds a problem bit and the not-placed bit and
  // gives Problemes, 0x410 gives Detail, and 0x10 alone gives SeulementService.
  if (f & ExportMorVaneProblemes) return TGenreBoiteExport::Problemes;
  if (f & ExportMorVaneDetail) return TGenreBoiteExport::Detail;
  if (f & ExportMorVaneNonPlace) return TGenreBoiteExport::SeulementService;
  return TGenreBoiteExport::Aucune;
}

TBoiteInfos BoiteExportMorVane(std::uint16_t f) {
  TBoiteInfos b;
  switch (GenreBoiteExport(f)) {
    case TGenreBoiteExport::Problemes: {
      static constexpr std::array<std::pair<std::uint16_t, const char*>, 6> problemes{{
          {0x20, "FicListeCoursCoursNonPlacePasZOK"},
          {0x40, "FicListeCoursIlNeContientAucunEleve"},
          {0x100, "FicListeCoursIlNeContientAucunProfesseur"},
          {0x01, "FicListeCoursPluiseursProfEtPasDeModeRepartition"},
          {0x04, "FicListeCoursRessourcesPasAffectées"},
          {0x08, "FicListeCoursRessourcesNonPrecisees"},
      }};
      b.Titre = "FicListeCoursCoursNonExporteMORVANE";
      // The six bits of the table add up to ExportMorVaneProblemes, so a box of this kind has at
      // least one line. A bit added to that mask needs a row here too. Lines follow the table and
      // not the bit values: 0x21 lists the text of 0x20 before that of 0x01.
      for (const auto& [bit, cle] : problemes)
        if (f & bit) b.Lignes.emplace_back(cle);
      break;
    }
    case TGenreBoiteExport::SeulementService:
      b.Titre = "FicListeCoursCoursSeulementService";
      b.Lignes = {"FicListeCoursCoursNonPlacePasZOK"};
      break;
    case TGenreBoiteExport::Detail:
    case TGenreBoiteExport::Aucune:
      break;
  }
  return b;
}

TStatutSTSWEB StatutSTSWEBCours(std::uint16_t r) {
  // The strongest status drops the reasons that do not belong to it: 0x31 gives status 2 with 0x20
  // alone, 0x11 gives status 3 with 0x10, and 0x03 gives status 1 with both bits kept.
  if (r & 0x22C) return {2, static_cast<std::uint16_t>(r & 0x22C)};
  if (r & 0x10) return {3, 0x10};
  return {static_cast<std::uint8_t>(r != 0 ? 1 : 0), r};
}

TBoiteInfos BoiteSTSWEB(const TStatutSTSWEB& s) {
  static constexpr std::array<const char*, 10> raisons{
      "ImportExportDiagCoursPere",           "ImportExportDiagAutreEtablissement", "ImportExportDiagCoursComplexe",
      "ImportExportDiagSansEleves",          "ImportExportDiagPonderationNulle",  "ImportExportDiagPonderationInvalide",
      "ImportExportDiagMEFNonConforme",      "ImportExportDiagCoEnseignement",    "ImportExportDiagModaliteCG",
      "Ce cours n'a aucune semaine travaillée"};
  TBoiteInfos b;
  b.Largeur = 320;
  b.Titre = s.Statut == 2 ? "FicListeCoursSTSNonExportable" : s.Statut == 3 ? "FicListeCoursSTSIgnore" : "FicListeCoursSTSInfos";
  // The place in the array is the bit number, so inserting a text would shift the meaning of those
  // after it. Raisons 0x20, bit 5, lists the sixth text.
  for (std::size_t bit = 0; bit < raisons.size(); ++bit)
    if (s.Raisons & (1u << bit)) b.Lignes.emplace_back(raisons[bit]);
  return b;
}

TPointEcran PlacerBoiteInfos(int gaucheListe, int basListe, TPointEcran curseur, int largeurBoite) {
  // The box lies to the left of the mouse, its right edge at the cursor: with a width of 320 and
  // the list's left at 100, a cursor at X 500 opens it at 180, and one at 350 is held at 100.
  return {std::max(gaucheListe, curseur.X - largeurBoite), std::min(curseur.Y, basListe)};
}

bool TVieBoiteExport::Presser(std::uint16_t indicateurs) {
  // Refuses while a box is being built or already open; a refused press changes no state.
  if (!Autorisee || RelacheeTot || Ouverte || !PressionOuvreBoiteExport(indicateurs)) return false;
  Minuterie = true;
  return true;
}

bool TVieBoiteExport::Echeance() {
  if (!Minuterie) return false;
  // Clearing Minuterie makes a second expiry answer false. Autorisee stays false until Construite,
  // the one place that sets it again, so a caller that gets true must call Construite even if no
  // box was made; otherwise later presses would be refused.
  Minuterie = false;
  Autorisee = false;
  return true;
}

bool TVieBoiteExport::Construite(bool montree) {
  Autorisee = true;
  // RelacheeTot must be read before it is cleared, or a box whose release came during the building
  // would stay open.
  Ouverte = montree && !RelacheeTot;
  RelacheeTot = false;
  return Ouverte;
}

bool TVieBoiteExport::Relacher() {
  RelacheeTot = false;
  // The box is still being built, so there is nothing to close yet: the release is noted for
  // Construite to act on.
  if (!Autorisee) {
    RelacheeTot = true;
    return false;
  }
  // A release before the expiry cancels the waiting box, since Echeance then answers false.
  Minuterie = false;
  const bool fermer = Ouverte;
  Ouverte = false;
  return fermer;
}

}  // namespace brevanor
