/*
 * Prints the teachers of the current meeting session as a framed table of two columns, name and
 * room, under a title. The teachers are gathered and sorted first, then handed over as a table,
 * which the start of the run cuts into source lists without sorting again. Titles and rows are
 * drawn from the current list, each moving the block's used height down by what it drew. The
 * list's row cursor lives on between blocks, so a long list resumes where the last block stopped.
 */
#include "print/lists/meetings/ListeProfesseursRencontreImp.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TListeProfesseursRencontre, TListe)
BV_DEFINIR_CLASSE(TImprimableListeProf, TImprimableListe)

namespace {

constexpr TColor lprGris = 0xC0C0C0;
constexpr TChaineDeRessource RS_ToutesLesClasses{"FicImpRencontreListeProfesseur_RS_ToutesLesClasses", "toutes les classes"};

// Draws on the rectangle's own edges, right and bottom included, so neighbouring cells share one
// line instead of showing two side by side.
void lprCadre(TCanevasImp& c, const TRect& r) {
  c.Stylo.Couleur = clBlack;
  c.Ligne(r.Left, r.Top, r.Right, r.Top);
  c.Ligne(r.Right, r.Top, r.Right, r.Bottom);
  c.Ligne(r.Right, r.Bottom, r.Left, r.Bottom);
  c.Ligne(r.Left, r.Bottom, r.Left, r.Top);
}

}  // namespace

TTableRessourcesImp ProfesseursListeRencontre(IRencontresImp& rencontres, std::int32_t choix, bool parSalle) {
  TTableRessourcesImp t(16);
  TListeRessourcesRencontreImp::AjouterProfesseurs(rencontres, choix, t, 0);
  std::vector<std::pair<std::uint32_t, std::uint8_t>> paires;
  t.CopierVers(paires);
  TNetBase* base = rencontres.Base();
  const std::uint32_t session = rencontres.SessionCourante();
  struct TCle {
    std::string Salle, Nom, Prenom;
    std::pair<std::uint32_t, std::uint8_t> Paire;
  };
  std::vector<TCle> cles;
  for (const auto& p : paires)
    cles.push_back({parSalle ? rencontres.SalleProfesseur(p.first, session) : std::string(),
                    TAccesProfesseurs::Existe(base, p.first) ? TAccesProfesseurs::GetNom(base, p.first) : std::string(),
                    TAccesProfesseurs::Existe(base, p.first) ? TAccesProfesseurs::GetPrenom(base, p.first) : std::string(),
                    p});
  // Strings are compared by their character codes, not by dictionary rules. The sort is stable, so
  // teachers with equal keys stay in the order they were gathered.
  std::stable_sort(cles.begin(), cles.end(), [](const TCle& a, const TCle& b) {
    return std::tie(a.Salle, a.Nom, a.Prenom) < std::tie(b.Salle, b.Nom, b.Prenom);
  });
  TTableRessourcesImp r(16);
  for (const TCle& k : cles) r.Ajouter(k.Paire.first, k.Paire.second);
  return r;
}

void TImprimableListeProf::SetRessources(const TTableRessourcesImp& table) {
  Ressources.Vider();
  Ressources.AjouterTable(table);
}

TPossede<TOptionsImprimable> TImprimableListeProf::CreerOptionsImprimable() {
  return CreerPossede<TOptionsListeRencontreProf>();
}

// The grouping, the title and the rows all read the room through here, so blanks around a room
// name cannot split a group or differ between title and row.
std::string TImprimableListeProf::Salle(std::uint32_t professeur) const {
  return RognerImp(Rencontres.SalleProfesseur(professeur, Rencontres.SessionCourante()));
}

void TImprimableListeProf::Commencer() {
  Sources.Vider();
  std::vector<std::uint32_t> run;
  // Both options are needed to split by room; otherwise all teachers go into a single list.
  const bool parSalle = GetOptions().ClasseParSalle && GetOptions().UneSalleParPage;
  std::string salle;
  for (std::int32_t i = 0; i < Ressources.Nombre(); ++i) {
    const std::uint32_t p = Ressources.GetNumero(i);
    const std::string s = Salle(p);
    // A new room begins a new list, on a new page.
    if (parSalle && !run.empty() && s != salle) {
      Sources.Ajouter(CreerPossede<TListeProfesseursRencontre>(CreerPossede<TColonnesImprimableListe>(), std::move(run)));
      // A moved-from vector has no guaranteed content, so it is emptied before the next room is
      // collected.
      run.clear();
    }
    // Only the previous teacher's room is compared, so the table must already be ordered by room:
    // rooms A, A, B give two lists, but A, B, A would give three.
    salle = s;
    run.push_back(p);
  }
  if (!run.empty())
    Sources.Ajouter(CreerPossede<TListeProfesseursRencontre>(CreerPossede<TColonnesImprimableListe>(), std::move(run)));
  // Called last, once the source lists are in place. With no teacher there is no source at all.
  TImprimableListe::Commencer();
}

void TImprimableListeProf::PreparerColonnes(TBlocImpression& bloc) {
  TListeProfesseursRencontre* l = ListeProfs();
  if (l == nullptr) return;
  TColonnesImprimableListe& k = *l->Colonnes;
  // Emptied first, so that preparing the same list again does not add the columns twice.
  k.ViderColonnes();
  // The row drawing works out these same two widths by itself, so a change here must be made there
  // too. Whole division may leave a unit unused: a width of 100 gives 66 and 33.
  k.AjouterColonne(0, bloc.Largeur * 2 / 3, 0);
  k.AjouterColonne(1, bloc.Largeur / 3, 0);
}

std::string TImprimableListeProf::TitreListe() const {
  TListeProfesseursRencontre* l = ListeProfs();
  TNetBase* base = Rencontres.Base();
  const std::optional<TSessionRencontreImp> session = Rencontres.Session(Rencontres.SessionCourante());
  const std::uint32_t classe = Rencontres.ClasseChoisie();
  // An unknown session or one without a day leaves the date empty, and the rest of the title is
  // still written.
  std::string t = TraduireOuCle("FicCalculRencontresSession") + " " + TraduireOuCle("FicCalculRencontresDu") + " " +
                  (session && session->Jour > 0 ? periodes::TexteDateCourte(session->Jour) : std::string()) + " - " +
                  TraduireOuCle("WinConstClasse") + " : " +
                  (classe != 0 ? NomClasseRencontre(base, classe) : TexteRessource(RS_ToutesLesClasses));
  if (l != nullptr && GetOptions().ClasseParSalle && GetOptions().UneSalleParPage) {
    // The room shown is that of the teacher at the row cursor. The cursor may be past the last
    // row, so it is held within the list: with 3 teachers, cursor 3 reads index 2.
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(std::max(l->LigneCourante, 0)),
                                                l->Professeurs.empty() ? 0 : l->Professeurs.size() - 1);
    t += " - " + TraduireOuCle("WinConstSalle") + " : " + (l->Professeurs.empty() ? std::string() : Salle(l->Professeurs[i]));
  }
  // A list already begun is being continued, and its title says so.
  if (l != nullptr && l->EstCommencee()) t += " " + TraduireOuCle("WinImpressionSuite");
  return t;
}

void TImprimableListeProf::DessinerEnTeteListe(TBlocImpression& bloc) {
  if (ListeProfs() == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  // Set before the title is cut, so the lines are measured in the bold font they are drawn with.
  c.Police.Gras = true;
  const std::int32_t h = HauteurLigneTexte();
  std::vector<std::string> lignes;
  (void)TDessinImp::DecouperTexte(c, TitreListe(), &lignes, " ", bloc.Largeur);
  for (const std::string& t : lignes) {
    const std::int32_t y = bloc.Rect.Top + bloc.HauteurUtilisee;
    TDessinImp::DessinerTexte(c, {bloc.Rect.Left, y, bloc.Rect.Right, y + h}, "", false, AlignCentreV, AlignGauche, t);
    bloc.HauteurUtilisee += h;
  }
  // One empty line under the title.
  bloc.HauteurUtilisee += h;
  c.Police.Gras = false;
}

bool TImprimableListeProf::DessinerElements(TBlocImpression& bloc) {
  TListeProfesseursRencontre* l = ListeProfs();
  if (l == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  const std::int32_t h = HauteurLigneTexte();
  const std::int32_t x0 = bloc.Rect.Left, x1 = x0 + bloc.Largeur * 2 / 3, x2 = x1 + bloc.Largeur / 3;
  // Reads the used height at each call, so a row's cells must be taken before that height is
  // increased.
  const auto ligne = [&] {
    const std::int32_t y = bloc.Rect.Top + bloc.HauteurUtilisee;
    return std::pair{TRect{x0, y, x1, y + h}, TRect{x1, y, x2, y + h}};
  };
  // The header row, bold on grey.
  {
    c.Police.Gras = true;
    const auto [nom, salle] = ligne();
    for (const auto& [r, cle] : {std::pair{nom, "WinColonNomProfCourt"}, std::pair{salle, "WinConstSalle"}}) {
      c.Pinceau.Couleur = lprGris;
      // Fill, text, then frame: the grey would otherwise cover the text and the border.
      c.Remplir(r);
      TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, TraduireOuCle(cle));
      lprCadre(c, r);
    }
    bloc.HauteurUtilisee += h;
    c.Police.Gras = false;
  }
  TNetBase* base = Rencontres.Base();
  const TOptionsListeRencontreProf& o = GetOptions();
  // AvecIPrenom counts only when AvecPrenom is set; without AvecPrenom the format is 7 whatever
  // the other says.
  const std::int32_t format = !o.AvecPrenom ? 7 : o.AvecIPrenom ? 6 : 5;
  bool dessine = false;
  // Room for a whole row is checked before drawing, so no row is cut at the foot of a block.
  while (!l->LignesFinies() && ResteLaPlace(bloc, h)) {
    const std::uint32_t p = l->Professeurs[static_cast<std::size_t>(l->LigneCourante)];
    // Said and the run stopped: a block error would be skipped and the same row asked again.
    if (!TAccesProfesseurs::Existe(base, p)) throw EExceptionImpressionAnnoncee("Numero prof incorrect !");
    const auto [nom, salle] = ligne();
    TDessinImp::DessinerTexte(c, nom, ".", true, AlignCentreV, AlignGauche, RognerImp(NomProfesseurRencontre(base, p, format)));
    lprCadre(c, nom);
    TDessinImp::DessinerTexte(c, salle, ".", true, AlignCentreV, AlignGauche, Salle(p));
    lprCadre(c, salle);
    bloc.HauteurUtilisee += h;
    // Moved on only after the row is drawn; the next block starts from this cursor.
    ++l->LigneCourante;
    dessine = true;
  }
  // False when no teacher row was drawn, even though the header row was.
  return dessine;
}

}  // namespace brevanor
