/*
 * Supplies the meeting prints with the wish colours, pictures and display keys, the fills of a
 * cell split by a corner triangle, and the names and addresses read from the base. These are free
 * functions, and the only state they keep is the pointer to the meeting windows. The name readers
 * turn a null base or a zero number into empty text before any read, so callers can pass a missing
 * link as it is. Composed texts are built from the simpler readers, so a part that reads empty
 * drops out with its separator.
 */
#include "print/lists/meetings/ImpressionsRencontresImp.h"

#include <algorithm>

#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "model/reference/OutilDuree.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

// Returns a reference to the pointer itself, so the windows install themselves by assigning to the
// call's result. It is null until then, and a caller has to test it before use.
IFenetresRencontresImp*& FenetresRencontresImpProgramme() {
  static IFenetresRencontresImp* fenetres = nullptr;
  return fenetres;
}

TColor CouleurEtatRencontre(std::uint32_t etat) {
  if (etat == 0) return clRed;
  if (etat == 4) return clBlue;
  return clBlack;
}

TColor CouleurVoeuRencontre(std::uint8_t voeu, bool noirEtBlanc) {
  static constexpr TColor couleurs[] = {static_cast<TColor>(0xFFFFFF), static_cast<TColor>(0x5DB9F7),
                                        static_cast<TColor>(0xAAEC7E), static_cast<TColor>(0x5959F9)};
  static constexpr TColor gris[] = {static_cast<TColor>(0xFFFFFF), clBtnFace, static_cast<TColor>(0x808080),
                                    static_cast<TColor>(0x000000)};
  // The wish indexes both tables directly, so their entries must stay in wish order and this bound
  // must follow their size. The parameter is unsigned, so one test covers every value out of
  // range. The clNone returned then makes both corner fills below draw nothing.
  if (voeu > VoeuPasDeRencontre) return clNone;
  return noirEtBlanc ? gris[voeu] : couleurs[voeu];
}

const char* ImageVoeuRencontre(std::uint8_t voeu) {
  static constexpr const char* images[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                           "CocheCroixRouge"};
  // Same bound and same order as the colours: an entry moved here would show a picture that
  // disagrees with its colour.
  return voeu <= VoeuPasDeRencontre ? images[voeu] : nullptr;
}

const char* CleVoeuRencontre(std::uint8_t voeu) {
  static constexpr const char* cles[] = {"WinRencontreFacultative", "WinRencontreSouhaitee",
                                         "WinRencontreIndispensable", "WinRencontrePasDeRencontre"};
  return voeu <= VoeuPasDeRencontre ? cles[voeu] : nullptr;
}

namespace {

// The length of row k (from the bottom) that the corner's triangle takes.
std::int32_t longueurCoin(std::int32_t k, std::int32_t jx, std::int32_t jy) {
  // The division rounds up, so the row shrinks from the full jx at the bottom to nothing from row
  // jy on. With jx = 5 and jy = 3, rows 0, 1 and 2 take 5, 3 and 1. The test on jy comes first and
  // also keeps the division from a zero height.
  return jy <= 0 || k >= jy ? 0 : jx - (jx * k + jy - 1) / jy;
}

}  // namespace

void RemplirCoinRencontre(TCanevasImp& c, const TRect& r, std::int32_t jx, std::int32_t jy, TColor couleur) {
  if (couleur == clNone) return;
  for (std::int32_t k = 0; k < jy && r.Bottom - 1 - k >= r.Top; ++k) {
    // The length is cut to the rectangle's width, and the loop stops at its top, so legs larger
    // than the cell do not spill over its neighbours.
    const std::int32_t l = std::min(longueurCoin(k, jx, jy), r.Right - r.Left);
    if (l > 0) TDessinImp::Remplir(c, {r.Right - l, r.Bottom - 1 - k, r.Right, r.Bottom - k}, couleur);
  }
}

void RemplirSaufCoinRencontre(TCanevasImp& c, const TRect& r, std::int32_t jx, std::int32_t jy, TColor couleur) {
  if (couleur == clNone) return;
  // Above the corner one rectangle is enough; only the last jy rows are filled one by one. A
  // corner taller than the cell leaves no such band.
  const std::int32_t haut = std::max(r.Top, r.Bottom - jy);
  if (haut > r.Top) TDessinImp::Remplir(c, {r.Left, r.Top, r.Right, haut}, couleur);
  for (std::int32_t y = haut; y < r.Bottom; ++y) {
    // Takes the row length from the same function as the corner fill, so the two shapes meet
    // without a gap or an overlap. Changing the rounding for one alone would show along the slope.
    const std::int32_t droite = r.Right - longueurCoin(r.Bottom - 1 - y, jx, jy);
    if (droite > r.Left) TDessinImp::Remplir(c, {r.Left, y, droite, y + 1}, couleur);
  }
}

namespace {

std::string joindreRencontre(std::initializer_list<std::string> parties) {
  std::string r;
  for (const std::string& p : parties) {
    // Skipping empty parts before the blank is added avoids leading and double blanks: an empty
    // civility and "Nom" give "Nom".
    if (p.empty()) continue;
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

bool lireResponsable(TNetBase* base, std::uint32_t n, TypeResponsable& a) {
  // The article is filled only when this returns true; callers leave at once otherwise and never
  // look at its fields.
  return base != nullptr && n != 0 && TAccesResponsables::LireArticle(base, n, a);
}

}  // namespace

std::string NomProfesseurRencontre(TNetBase* base, std::uint32_t professeur, std::int32_t format) {
  if (base == nullptr || professeur == 0 || !TAccesProfesseurs::Existe(base, professeur)) return {};
  return TAccesProfesseurs::GetNomFormate(base, professeur, format);
}

std::string LibelleCiviliteRencontre(TNetBase* base, std::uint32_t civilite) {
  std::string texte;
  if (base == nullptr || civilite == 0) return texte;
  // A missing table or a failed read both end in an empty text, so nothing left over from a failed
  // read is printed.
  if (TNetGenre* t = TableDuGenre(base, "CIVILITE"); t == nullptr || !LireTexteChampGenre(t, civilite, "Libelle", texte))
    texte.clear();
  return RognerImp(texte);
}

std::string CiviliteNomResponsable(TNetBase* base, std::uint32_t responsable) {
  TypeResponsable a;
  if (!lireResponsable(base, responsable, a)) return {};
  return joindreRencontre({LibelleCiviliteRencontre(base, a.Civilite), RognerImp(LireTexteCourt(&a.Nom))});
}

std::string NomPrenomsResponsable(TNetBase* base, std::uint32_t responsable) {
  TypeResponsable a;
  if (!lireResponsable(base, responsable, a)) return {};
  return RognerImp(LireTexteCourt(&a.Nom) + " " + LireTexteCourt(&a.Prenoms));
}

std::vector<std::string> AdresseResponsable(TNetBase* base, std::uint32_t responsable) {
  TypeResponsable a;
  if (!lireResponsable(base, responsable, a)) return {};
  // This first line goes in without a test for empty, unlike the following ones, so a guardian
  // that can be read gives at least one line. One that cannot be read gives none.
  std::vector<std::string> lignes{CivilitePrenomsNomResponsable(base, responsable)};
  for (const auto* l : {&a.Adresse1, &a.Adresse2, &a.Adresse3, &a.Adresse4})
    if (std::string t = RognerImp(LireTexteCourt(l)); !t.empty()) lignes.push_back(std::move(t));
  std::string ville;
  if (a.Ville != 0)
    if (TNetGenre* t = TableDuGenre(base, "VILLE"); t == nullptr || !LireTexteChampGenre(t, a.Ville, "Libelle", ville))
      ville.clear();
  // The town comes from its own table and may be empty. Trimming the joined text then leaves the
  // post code alone, and with neither there is no line.
  if (std::string t = RognerImp(LireTexteCourt(&a.CodePostal) + " " + ville); !t.empty()) lignes.push_back(std::move(t));
  return lignes;
}

std::string NomPrenomEleve(TNetBase* base, std::uint32_t eleve) {
  return base != nullptr && eleve != 0 ? RognerImp(eleve::GetNomPrenom(base, eleve)) : std::string();
}

std::string PrenomNomEleve(TNetBase* base, std::uint32_t eleve) {
  if (base == nullptr || eleve == 0) return {};
  return joindreRencontre({RognerImp(eleve::Texte(base, eleve, eleve::TexteEleve::Prenom)),
                           RognerImp(eleve::Texte(base, eleve, eleve::TexteEleve::Nom))});
}

std::uint32_t ClasseEleveRencontre(TNetBase* base, std::uint32_t eleve) {
  return base != nullptr && eleve != 0 ? eleve::GetClasse(base, eleve) : 0;
}

std::string NomClasseRencontre(TNetBase* base, std::uint32_t classe) {
  return base != nullptr && classe != 0 && TAccesClasses::Existe(base, classe) ? TAccesClasses::GetNom(base, classe)
                                                                                : std::string();
}

std::string NomPrenomClasseEleve(TNetBase* base, std::uint32_t eleve) {
  std::string t = NomPrenomEleve(base, eleve);
  // Class 0 and a class that no longer exists both give an empty name, which keeps empty brackets
  // off the print.
  if (const std::string c = NomClasseRencontre(base, ClasseEleveRencontre(base, eleve)); !c.empty()) t += " (" + c + ")";
  return t;
}

namespace {

std::string champMatiere(TNetBase* base, std::uint32_t matiere, std::string_view champ) {
  std::string texte;
  if (base == nullptr || matiere == 0) return texte;
  if (TNetGenre* t = TableDuGenre(base, "MATIERE"); t == nullptr || !LireTexteChampGenre(t, matiere, champ, texte))
    texte.clear();
  return RognerImp(texte);
}

}  // namespace

std::string LibelleMatiereRencontre(TNetBase* base, std::uint32_t matiere) {
  return champMatiere(base, matiere, "Libelle");
}

std::string CodeMatiereRencontre(TNetBase* base, std::uint32_t matiere) { return champMatiere(base, matiere, "Code"); }

std::string ResponsablesRencontre(TNetBase* base, const TRencontreImp& r) {
  std::string texte;
  for (std::uint32_t g : r.Responsables) {
    const std::string n = CiviliteNomResponsable(base, g);
    // Tested before the separator is added, so a guardian who cannot be read leaves no stray
    // comma.
    if (n.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += n;
  }
  return texte;
}

std::vector<std::uint32_t> ElevesResponsableSession(IRencontresImp& r, std::uint32_t responsable,
                                                    std::uint32_t session) {
  TNetBase* base = r.Base();
  if (base == nullptr) return {};
  const std::vector<std::uint32_t> classes = r.ClassesDeSession(session);
  std::vector<std::uint32_t> eleves;
  for (std::uint32_t e : TResponsablesEleve::ElevesDeResponsable(base, responsable))
    if (std::find(classes.begin(), classes.end(), ClasseEleveRencontre(base, e)) != classes.end()) eleves.push_back(e);
  // std::unique removes only neighbouring duplicates, so the sort must come first: 12, 5, 12
  // becomes 5, 12, 12 and then 5, 12.
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

std::string HeuresMinutesRencontre(std::int32_t minutes) {
  std::string texte;
  // For example 510 minutes, 8 times 60 plus 30, are written "8h30".
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, texte);
  return texte;
}

}  // namespace brevanor
