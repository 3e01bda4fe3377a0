/*
 * Orders and dresses the rows of two display tables, courses and groups. Each order of the course
 * rows is an array of keys compared one after the other until two rows differ, so a change of
 * order is a change of array. One index reads the current sort type at each comparison and has to
 * be rebuilt when that type changes; the others keep a fixed order. The remaining functions mostly
 * turn one row into its texts, style and background, often by its level.
 */
#include "exchange/xmlexport/TablesAffichageAssistant.h"

#include "core/objects/Comparateurs.h"
#include "model/courses/Cours.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/FrequenceCours.h"
#include "platform/Texte.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

template class TTableAffichage<TypeAffichageCoursExportMORVANE>;
template class TIndexTableAffichage<TypeAffichageCoursExportMORVANE>;
template class TTableAffichage<TypeAffichageGroupeExportMORVANE>;
template class TIndexTableAffichage<TypeAffichageGroupeExportMORVANE>;

namespace {

using TLigneCoursAssistant = TypeAffichageCoursExportMORVANE;

// Texts by the bytes of their Windows-1252 form.
bool comparerTextes(const std::string& a, const std::string& b, int& r) {
  return ComparerChaines(platform::VersAnsi(a), platform::VersAnsi(b), r);
}

// The keys of a course row, each a comparison chained in the order given.
enum class TCle : std::uint8_t {
  CleRessource, CleNiveau, CleMatiere, CleSecondaires, CleDetail, CleCours, CleDuree, CleFrequence, CleStatut, CleVisibleDecroissant
};

// True means the rows differ on this key and r holds their order, which ends the chain in
// comparerCles; false leaves the decision to the next key.
bool comparerCle(TCle cle, const TLigneCoursAssistant& a, const TLigneCoursAssistant& b, int& r) {
  switch (cle) {
    case TCle::CleRessource: return comparerTextes(a.TexteRessource, b.TexteRessource, r);
    case TCle::CleNiveau: return ComparerOctets(a.Niveau, b.Niveau, r);
    case TCle::CleMatiere: return comparerTextes(a.CodeMatiere, b.CodeMatiere, r);
    case TCle::CleSecondaires: return comparerTextes(a.TexteRessourcesSecondaires, b.TexteRessourcesSecondaires, r);
    case TCle::CleDetail: return comparerTextes(a.TexteDetail, b.TexteDetail, r);
    case TCle::CleCours: return ComparerCardinaux(a.Cours, b.Cours, r);
    case TCle::CleDuree: return ComparerDurees(a.Duree, b.Duree, r);
    case TCle::CleFrequence: return ComparerOctets(a.Frequence, b.Frequence, r);
    case TCle::CleStatut: return ComparerOctets(a.StatutExport, b.StatutExport, r);
    // The operands are swapped to reverse the order: a row with Visible 1 comes before one with 0.
    case TCle::CleVisibleDecroissant: return ComparerOctets(b.Visible, a.Visible, r);
  }
  return false;
}

template <std::size_t N>
int comparerCles(const TCle (&cles)[N], const TLigneCoursAssistant& a, const TLigneCoursAssistant& b) {
  int r = 0;
  for (TCle c : cles)
    if (comparerCle(c, a, b, r)) break;
  return r;
}

using enum TCle;
constexpr TCle ClesCle[] = {CleRessource, CleNiveau, CleMatiere, CleSecondaires, CleDetail, CleCours};
constexpr TCle ClesCours[] = {CleNiveau, CleCours};
// Niveau and Cours are left out, so rows of different levels with the same four texts compare
// equal.
constexpr TCle ClesFamille[] = {CleRessource, CleMatiere, CleSecondaires, CleDetail};
// Here Niveau comes after the four texts, so it only parts rows that agree on all of them; in
// ClesCle it weighs more than the subject.
constexpr TCle ClesArbre[] = {CleVisibleDecroissant, CleRessource, CleMatiere, CleSecondaires, CleDetail,
                              CleNiveau,             CleDuree,     CleFrequence, CleStatut};
constexpr TCle ClesService[] = {CleNiveau, CleMatiere, CleSecondaires, CleDetail};
// The sort types of IndexTri, each after the shown rows first.
constexpr TCle ClesTri[8][10] = {
    {CleVisibleDecroissant, CleRessource, CleNiveau, CleDetail, CleMatiere, CleSecondaires, CleDuree, CleFrequence, CleStatut, CleCours},
    {CleVisibleDecroissant, CleRessource, CleNiveau, CleDetail, CleMatiere, CleSecondaires, CleDuree, CleFrequence, CleStatut, CleCours},
    {CleVisibleDecroissant, CleMatiere, CleRessource, CleNiveau, CleDetail, CleSecondaires, CleDuree, CleFrequence, CleStatut, CleCours},
    {CleVisibleDecroissant, CleSecondaires, CleRessource, CleNiveau, CleDetail, CleMatiere, CleDuree, CleFrequence, CleStatut, CleCours},
    {CleVisibleDecroissant, CleDuree, CleRessource, CleNiveau, CleDetail, CleMatiere, CleSecondaires, CleFrequence, CleStatut, CleCours},
    {CleVisibleDecroissant, CleFrequence, CleRessource, CleNiveau, CleDetail, CleMatiere, CleSecondaires, CleDuree, CleStatut, CleCours},
    {CleVisibleDecroissant, CleStatut, CleRessource, CleNiveau, CleDetail, CleMatiere, CleSecondaires, CleDuree, CleFrequence, CleCours},
    {CleVisibleDecroissant, CleDetail, CleMatiere, CleSecondaires, CleNiveau, CleDuree, CleFrequence, CleStatut, CleRessource, CleCours},
};
constexpr TCle ClesTriCours[] = {CleVisibleDecroissant, CleCours};

template <std::size_t N>
TIndexTableAffichage<TLigneCoursAssistant>::TComparaison par(const TCle (&cles)[N]) {
  // The lambda keeps a reference to the array, so par may only receive arrays that live as long as
  // the index, such as the constants above; a local one would be gone when the index compares.
  return [&cles](const TLigneCoursAssistant& a, const TLigneCoursAssistant& b) { return comparerCles(cles, a, b); };
}

}  // namespace

TAffichageAssistantExportMORVANE::TAffichageAssistantExportMORVANE() {
  IndexCle = AjouterIndex(true, par(ClesCle));
  IndexTri = AjouterIndex(false, [this](const TLigneCoursAssistant& a, const TLigneCoursAssistant& b) {
    // Types 0 to 7 pick a row of ClesTri: 4 sorts by duration right after the shown rows, and 0
    // and 1 give the same order. From 8 on, the test avoids reading past the array and sorts by
    // course number.
    return Tri < 8 ? comparerCles(ClesTri[Tri], a, b) : comparerCles(ClesTriCours, a, b);
  });
  IndexCours = AjouterIndex(false, par(ClesCours));
  IndexFamille = AjouterIndex(false, par(ClesFamille));
  IndexArbre = AjouterIndex(false, par(ClesArbre));
  IndexService = AjouterIndex(true, par(ClesService));
  IndexFamille->SetActif(false);
  IndexArbre->SetActif(false);
  IndexService->SetActif(false);
}

void TAffichageAssistantExportMORVANE::DefinirTri(std::uint8_t type) {
  Tri = type;
  // The entries are still placed by the former type, so the index is rebuilt once Tri holds the
  // new one.
  if (IndexTri->EstActif()) (void)IndexTri->Reconstruire();
}

TAffichageGroupeExportMORVANE::TAffichageGroupeExportMORVANE() {
  Index = AjouterIndex(false, [](const TypeAffichageGroupeExportMORVANE& a, const TypeAffichageGroupeExportMORVANE& b) {
    int r = 0;
    (void)(comparerTextes(a.NomGroupe, b.NomGroupe, r) || comparerTextes(a.NomClasse, b.NomClasse, r) ||
           comparerTextes(a.NomPartition, b.NomPartition, r) || comparerTextes(a.NomPartie, b.NomPartie, r) ||
           ComparerOctets(a.Composante, b.Composante, r));
    return r;
  });
}

int IndiceColonne(std::string_view nom) {
  // Names are compared on their first 30 characters of the code page, so a name cut to that length
  // still finds its column. A name not found gives 0, like the first column.
  const std::string court = platform::VersAnsi(nom).substr(0, 30);
  for (int i = 0; i < 6; ++i)
    if (platform::VersAnsi(NomsColonnesExportMORVANE[i]).substr(0, 30) == court) return i;
  return 0;
}

std::string TexteDuree(const TContexteApplication& contexte, const TypeAffichageCoursExportMORVANE& ligne) {
  std::string texte;
  if (ligne.Niveau == NA_Cours) TOutilDuree::FormaterDuree(contexte, TypeDureeStockee::DepuisStockee(ligne.Duree), texte);
  return texte;
}

std::string TexteFrequence(TNetBase* base, const TypeAffichageCoursExportMORVANE& ligne, bool& souligne) {
  std::string texte;
  // Cleared before the early return, so that a row without a frequency does not keep the caller's
  // former underline.
  souligne = false;
  TypeCours cours;
  if (ligne.Niveau != NA_Cours || ligne.Cours == 0 || !TCours::Lire(base, ligne.Cours, cours)) return texte;
  LibelleFrequenceCours(base, cours, texte, souligne);
  return texte;
}

std::string TexteStatutExport(const TypeAffichageCoursExportMORVANE& ligne) {
  if (ligne.Niveau != NA_Cours) return {};
  switch (ligne.StatutExport) {
    case 0: return "Notation + Emploi du temps";
    case 1: return "Emploi du temps";
    case 2: return "Ne pas exporter";
    default: return {};
  }
}

const std::string& TexteRessourceOuDetail(const TypeAffichageCoursExportMORVANE& ligne) {
  return ligne.Niveau == NA_Ressource ? ligne.TexteRessource : ligne.TexteDetail;
}

std::uint8_t StyleLigne(const TypeAffichageCoursExportMORVANE& ligne) {
  return ligne.Niveau == NA_Ressource || ligne.Niveau == NA_Service ? StyleGras : 0;
}

TColor CouleurFondLigne(const TypeAffichageCoursExportMORVANE& ligne, TColor couleur, const TJeuxCouleurs& jeu,
                        bool garderService, bool coursEnFond, bool selectionne, TColor fond) {
  // A selected row keeps the colour it came with, before its level counts. Among the others, a
  // course keeps it only with garderService true and coursEnFond false, and a service only with
  // garderService true.
  if (selectionne) return couleur;
  switch (ligne.Niveau) {
    case NA_Cours: return coursEnFond || !garderService ? fond : couleur;
    case NA_Service: return !garderService ? jeu.Claire : couleur;
    case NA_Ressource: return jeu.Moyen2;
    default: return couleur;
  }
}

std::string TexteNomLigneGroupe(const TypeAffichageGroupeExportMORVANE& ligne) {
  if (ligne.Composante == 0) return ligne.NomGroupe;
  std::string texte = "    ";
  // A class "3A" alone gives "3A" after the indent; with partition "LV2" and part "ESP" it gives
  // "<3A><LV2>ESP". The class takes its brackets only when a part follows.
  texte += ligne.NomPartie.empty() ? ligne.NomClasse : "<" + ligne.NomClasse + ">";
  if (!ligne.NomPartition.empty()) texte += "<" + ligne.NomPartition + ">";
  texte += ligne.NomPartie;
  return texte;
}

std::uint8_t StyleLigneGroupe(const TypeAffichageGroupeExportMORVANE& ligne) {
  return ligne.Composante == 0 ? StyleGras : 0;
}

TColor CouleurFondLigneGroupe(const TypeAffichageGroupeExportMORVANE&, TColor couleur, bool editable,
                              bool selectionne, TColor fond) {
  // The given background shows only on an unselected row of a table that cannot be edited.
  return !editable && !selectionne ? fond : couleur;
}

}  // namespace brevanor
