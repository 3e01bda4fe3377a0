// The service preparation table over the forecast services of the selected classes.
#include "forecast/windows/models/PreparationServices.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/courses/Mef.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/RoutinesCoursPrevisionnels.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/forecast/LiensPrevision.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/NetBase.h"

namespace brevanor {

// The order must match the ColPrep constants, because NumeroColonnePreparation returns the
// position found here and CalculerCles switches on it.
const std::array<const char*, NombreColonnesPreparation> IdentifiantsColonnesPreparation = {
    "ColActivationService", "ColMatiereService", "ColModaliteService", "ColDureeEleve", "ColDureeClasseEntiere",
    "ColDureeReduite",      "ColDureeDedoublee", "ColPonderation",     "ColNombreCours", "ColDureeCours"};

// An exact match by linear search. An unknown name gives 10, which CalculerCles takes as no sort
// column.
std::uint8_t NumeroColonnePreparation(const std::string& nom) {
  for (std::uint8_t c = 0; c < NombreColonnesPreparation; ++c)
    if (nom == IdentifiantsColonnesPreparation[c]) return c;
  return NombreColonnesPreparation;
}

namespace {

constexpr std::int32_t psIndexCodesMEF = 3, psIndexValeurPonderation = 4;

bool psEgal(double a, double b) { return TDuree::Egal(TDuree(a), b); }
bool psPositive(double d) { return TDuree::Superieur(TDuree(d), 0.0); }
// Turns days into whole seconds for the integer sort key: 0.0625 gives 5400. The clamp keeps a
// negative value out of the unsigned conversion, where its result would be undefined.
std::uint32_t psSecondes(double jours) {
  return static_cast<std::uint32_t>(std::max(0.0, std::round(jours * 86400.0)));
}

std::uint32_t psRangMEF(TNetBase* base, std::uint32_t mef) {
  TNetGenre* t = TMEF::Table(base);
  return t != nullptr ? TypeQo::PositionDeArticle(t->Curseur(), mef, psIndexCodesMEF) : 0;
}

// The services of the alignment the service belongs to (none when it is not aligned).
std::vector<std::uint32_t> psServicesDeLAlignement(TNetBase* base, const TypeServicePrevisionnel& s) {
  if (s.AlignementMatierePrevisionnel == 0) return {};
  return ServicesDeAlignement(base, AlignementDeAlignementMatiere(base, s.AlignementMatierePrevisionnel));
}

// The MEF of the subject-MEF relations the service stands for (a daughter: its mother's).
std::set<std::uint32_t> psMEFsDuService(TNetBase* base, std::uint32_t service) {
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(base, service, s)) return {};
  // The relation links are looked up under the mother's number for a daughter; a service without a
  // mother stands for itself.
  const std::uint32_t porteur = s.EstPere == 0 && PereDuServicePrevisionnel(base, service) != 0
                                    ? PereDuServicePrevisionnel(base, service)
                                    : service;
  std::set<std::uint32_t> mefs;
  TNetGenre* liens = TableDuGenre(base, GenreRelationServiceMatiereMEF.Nom);
  for (const std::uint32_t lien : RelationsServiceMatiereMEFDuService(base, porteur)) {
    TypeLienPrevision l;
    TypeRelationMatiereMEF r;
    if (liens != nullptr && TypeQo::LireArticle(liens->Curseur(), lien, &l) && TRelationMatiereMEF::Lire(base, l.Second, r))
      mefs.insert(r.MEF);
  }
  return mefs;
}

// A service without a course, or with an unreadable one, gives default lines, so two such services
// compare as equal.
TLignesCours psLignes(TNetBase* base, std::uint32_t service) {
  TypeCoursPrevisionnel c;
  const std::uint32_t cours = ChercherCoursPrevisionnelDuService(base, service);
  if (cours != 0 && LireCoursPrevisionnel(base, cours, c)) return c.Lignes;
  return {};
}

}  // namespace

bool CompositionsCoursPrevisionnelsEgales(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  const TLignesCours la = psLignes(base, a), lb = psLignes(base, b);
  for (std::size_t i = 0; i < LignesCoursPrevisionnel; ++i)
    if (!psEgal(la.Duree[i], lb.Duree[i]) || la.Nombre[i] != lb.Nombre[i] || la.Periode[i] != lb.Periode[i] ||
        la.Genre[i] != lb.Genre[i])
      return false;
  return true;
}

bool ServicesPrevisionnelsIdentiques(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  TypeServicePrevisionnel sa, sb;
  if (!LireServicePrevisionnel(base, a, sa) || !LireServicePrevisionnel(base, b, sb)) return false;
  if ((sa.Desactive != 0) != (sb.Desactive != 0) || sa.Matiere != sb.Matiere || sa.NombreDeFils != sb.NombreDeFils ||
      sa.ModaliteDElection != sb.ModaliteDElection)
    return false;
  if (!psEgal(sa.DureeClasse, sb.DureeClasse) || !psEgal(sa.DureeReduite, sb.DureeReduite) ||
      !psEgal(sa.DureeDedoublee, sb.DureeDedoublee))
    return false;
  // Services of one class never match, so a service does not even match itself; that is why
  // Remplir puts the first service into its group directly. Through the recursion the rule holds
  // for daughters too.
  if (sa.Ponderation != sb.Ponderation || sa.Classe == sb.Classe) return false;
  if (!CompositionsCoursPrevisionnelsEgales(base, a, b)) return false;
  if (sa.NombreDeFils == 0) return true;
  std::vector<std::uint32_t> fa = ServicesPrevisionnelsFils(base, a), fb = ServicesPrevisionnelsFils(base, b);
  // Sorting by number fixes the pairs: daughters 12, 11 against 21, 22 compare 11 with 21 and 12
  // with 22.
  std::sort(fa.begin(), fa.end());
  std::sort(fb.begin(), fb.end());
  if (fa.size() != fb.size()) return false;
  for (std::size_t i = 0; i < fa.size(); ++i)
    if (!ServicesPrevisionnelsIdentiques(base, fa[i], fb[i])) return false;
  return true;
}

std::string TexteMEFsClasse(TNetBase* base, std::uint32_t classe) {
  std::string texte;
  for (const std::uint32_t mef : MEFsDeClasse(base, classe)) {
    std::string partie = TMEF::GetCode(base, mef);
    if (const std::string code2 = TMEF::GetCode2(base, mef); !code2.empty()) partie += "/" + code2;
    texte += (texte.empty() ? "" : ", ") + partie;
  }
  return texte;
}

void TTablePreparation::Vider() {
  Table.clear();
  Ordre.clear();
  Classes = 0;
}

void TTablePreparation::AjouterEntete(std::uint32_t positionMEF) {
  // PositionMatiere and LigneMere stay 0: EstEntete tests the first, and the second sorts the
  // header ahead of mother rows when the keys are equal.
  TLignePreparation l;
  l.Numero = static_cast<std::uint32_t>(Table.size() + 1);
  l.EstPere = true;
  l.PositionMEF = positionMEF;
  Table.push_back(std::move(l));
}

// Builds the table in three stages: one header per distinct MEF of the classes, the rows of each
// group of identical services, then the keys and display order. Rows are appended as they are
// found; the final sort brings them under their headers.
void TTablePreparation::Remplir(const std::vector<std::uint32_t>& classes, bool afficherDesactives,
                                const std::string& colonneTri) {
  Vider();
  AfficherDesactives = afficherDesactives;
  Classes = classes.size();
  std::set<std::uint32_t> mefs;
  for (const std::uint32_t c : classes)
    for (const std::uint32_t m : MEFsDeClasse(Base, c)) mefs.insert(m);
  for (const std::uint32_t m : mefs) {
    AjouterEntete(psRangMEF(Base, m));
    Table.back().MEF = m;
  }
  std::set<std::uint32_t> meres;
  for (const std::uint32_t c : classes)
    for (const std::uint32_t s : ListeServicesDeLaClasse(Base, c, false)) meres.insert(s);
  bool entete = false;
  // Each pass takes the lowest remaining service and gathers those identical to it. With 10, 12
  // and 20 left, and 20 identical to 10, the first pass groups 10 and 20, the second 12 alone. The
  // group includes its first service, so the set shrinks and the loop ends.
  while (!meres.empty()) {
    const std::uint32_t s = *meres.begin();
    std::vector<std::uint32_t> groupe{s};
    for (auto it = std::next(meres.begin()); it != meres.end(); ++it)
      if (ServicesPrevisionnelsIdentiques(Base, s, *it)) groupe.push_back(*it);
    AjouterGroupeEtFilles(groupe);
    // The common header is added once, at the first group with several services or several MEF,
    // whose rows AjouterLigneGroupe leaves at MEF rank 0. It may follow its rows here because the
    // sort places it by rank and key.
    if (!entete &&
        (groupe.size() > 1 ||
         std::any_of(groupe.begin(), groupe.end(), [&](std::uint32_t g) { return psMEFsDuService(Base, g).size() > 1; }))) {
      AjouterEntete(0);
      entete = true;
    }
    for (const std::uint32_t g : groupe) meres.erase(g);
  }
  // This comes last because the display order holds pointers into the rows, which a later
  // push_back could move.
  CalculerCles(colonneTri);
}

// Adds the mother row, then one row per daughter position across the mothers. If mothers 10 and 20
// have daughters 11, 12 and 21, 22, the rows below hold {11, 21} and {12, 22}.
void TTablePreparation::AjouterGroupeEtFilles(const std::vector<std::uint32_t>& groupe) {
  const std::uint32_t m = AjouterLigneGroupe({groupe.begin(), groupe.end()}, 0);
  TypeServicePrevisionnel premier;
  if (!LireServicePrevisionnel(Base, *std::min_element(groupe.begin(), groupe.end()), premier) ||
      premier.EstPere == 0 || premier.NombreDeFils == 0)
    return;
  std::vector<std::set<std::uint32_t>> filles(premier.NombreDeFils);
  for (const std::uint32_t mere : groupe) {
    const std::vector<std::uint32_t> f = ServicesPrevisionnelsFils(Base, mere);
    // Daughters beyond the count in the first mother's record are left out, which keeps k inside
    // filles.
    for (std::size_t k = 0; k < f.size() && k < filles.size(); ++k) filles[k].insert(f[k]);
  }
  for (const std::set<std::uint32_t>& g : filles)
    if (!g.empty()) (void)AjouterLigneGroupe(g, m);
}

// The lowest-numbered service supplies the row's values for the whole group. mere is the mother's
// row number, or 0 when the row is itself a mother.
std::uint32_t TTablePreparation::AjouterLigneGroupe(const std::set<std::uint32_t>& groupe, std::uint32_t mere) {
  TLignePreparation l;
  l.Numero = static_cast<std::uint32_t>(Table.size() + 1);
  l.Services = groupe;
  TypeServicePrevisionnel s;
  if (LireServicePrevisionnel(Base, l.PremierService(), s)) {
    l.Actif = s.Desactive == 0;
    l.Effectif = s.Effectif;
    // The whole group is searched, since the identity test does not compare alignments: one
    // service that shares its alignment is enough.
    for (const std::uint32_t n : groupe) {
      TypeServicePrevisionnel g;
      if (LireServicePrevisionnel(Base, n, g) && psServicesDeLAlignement(Base, g).size() > 1) l.EnAlignement = true;
    }
    l.Matiere = s.Matiere;
    l.PositionMatiere = TMatiere::RangLibelle(Base, s.Matiere);
    l.NombreDeGroupes = s.NombreDeGroupes;
    l.NombreDeFils = s.NombreDeFils;
    l.ModaliteDElection = s.ModaliteDElection;
    l.Ponderation = s.Ponderation;
    l.DureeClasse = s.DureeClasse;
    l.DureeReduite = s.DureeReduite;
    l.DureeDedoublee = s.DureeDedoublee;
    l.DureeEleve = DureeTotaleService(s);
    l.EstPere = s.EstPere != 0;
    // Only a lone service with exactly one MEF is filed under that MEF; other rows keep rank 0.
    if (groupe.size() == 1) {
      const std::set<std::uint32_t> mefs = psMEFsDuService(Base, l.PremierService());
      if (mefs.size() == 1) {
        l.MEF = *mefs.begin();
        l.PositionMEF = psRangMEF(Base, l.MEF);
      }
    }
    const std::uint32_t cours = ChercherCoursPrevisionnelDuService(Base, l.PremierService());
    TypeCoursPrevisionnel c;
    if (cours != 0 && LireCoursPrevisionnel(Base, cours, c))
      for (std::size_t i = 0; i < LignesCoursPrevisionnel && c.Lignes.Nombre[i] != 0; ++i) {
        // A line of genre 1 counts double: 3 courses add 6, where another genre adds 3.
        l.NombreCours += c.Lignes.Nombre[i] * (c.Lignes.Genre[i] == 1 ? 2 : 1);
        // Lengths are stored in days: 0.0625 gives 90 minutes.
        l.DureesCours.push_back(static_cast<std::int32_t>(std::lround(c.Lignes.Duree[i] * 1440.0)));
        l.PeriodesCours.push_back(c.Lignes.Periode[i] != 2);
      }
  }
  l.Visible = l.Actif || AfficherDesactives;
  // A mother refers to itself, so it has the same LigneMere as its daughters and the sort can keep
  // them together.
  l.LigneMere = mere != 0 ? mere : l.Numero;
  Table.push_back(std::move(l));
  return Table.back().Numero;
}

// The key is the column's value, then the subject rank, then the election mode. For the subject
// column the first part stays 0, so the rank decides.
void TTablePreparation::CalculerCles(const std::string& colonneTri) {
  const std::uint8_t type = NumeroColonnePreparation(colonneTri);
  TNetGenre* ponderations = TPonderation::Table(Base);
  for (TLignePreparation& l : Table) {
    if (!l.EstPere) continue;
    if (type >= NombreColonnesPreparation) {
      l.Cle = {0, 0, 0};
      continue;
    }
    std::uint32_t primaire = 0;
    switch (type) {
      case ColPrepActivation: primaire = l.Actif ? 0 : 1; break;
      case ColPrepModalite: {
        // Character codes of the letters TexteModalite shows, so the column sorts by letter:
        // blank, F, N, O, S, X.
        static constexpr std::uint32_t lettres[] = {32, 83, 79, 70, 78, 88};
        primaire = l.ModaliteDElection <= 5 ? lettres[l.ModaliteDElection] : 32;
        break;
      }
      case ColPrepDureeEleve: primaire = psSecondes(l.DureeEleve); break;
      case ColPrepDureeClasse: primaire = psSecondes(l.DureeClasse); break;
      case ColPrepDureeReduite: primaire = psSecondes(l.DureeReduite); break;
      case ColPrepDureeDedoublee: primaire = psSecondes(l.DureeDedoublee); break;
      case ColPrepPonderation:
        // The rank in the index of values is the key, not the record number; no weighting gives 0
        // and sorts first.
        primaire = ponderations != nullptr && l.Ponderation != 0
                       ? TypeQo::PositionDeArticle(ponderations->Curseur(), l.Ponderation, psIndexValeurPonderation)
                       : 0;
        break;
      case ColPrepNombreCours:
      case ColPrepDureeCours: primaire = l.NombreCours; break;
      default: break;
    }
    // A header row heads its section: the smallest key.
    l.Cle = l.EstEntete() ? std::array<std::uint32_t, 3>{0, 0, 0}
                          : std::array<std::uint32_t, 3>{primaire, l.PositionMatiere, l.ModaliteDElection};
  }
  // A second pass, as daughters copy keys their mothers must already have. Row number n sits at
  // Table[n - 1].
  for (TLignePreparation& l : Table)
    if (!l.EstPere && l.LigneMere >= 1 && l.LigneMere <= Table.size()) l.Cle = Table[l.LigneMere - 1].Cle;
  Ordonner();
}

void TTablePreparation::Ordonner() {
  Ordre.clear();
  for (const TLignePreparation& l : Table) Ordre.push_back(&l);
  // Visible first, then MEF, key, mother row, mother before its daughters; the row number last.
  std::stable_sort(Ordre.begin(), Ordre.end(), [](const TLignePreparation* a, const TLignePreparation* b) {
    // The flags are negated because false sorts before true. Mother row 5 and daughters 6 and 7
    // share LigneMere 5 and one key, so they stay in that order; a hidden daughter of a visible
    // mother goes to the end instead.
    return std::make_tuple(!a->Visible, a->PositionMEF, a->Cle, a->LigneMere, !a->EstPere, a->Numero) <
           std::make_tuple(!b->Visible, b->PositionMEF, b->Cle, b->LigneMere, !b->EstPere, b->Numero);
  });
}

std::size_t TTablePreparation::NombreLignes() const {
  if (AfficherDesactives) return Table.size();
  // Hidden rows are sorted last, so display positions 1 to this count are exactly the visible
  // rows.
  return static_cast<std::size_t>(
      std::count_if(Table.begin(), Table.end(), [](const TLignePreparation& l) { return l.Visible; }));
}

const TLignePreparation* TTablePreparation::LigneAffichee(std::size_t p) const {
  return p >= 1 && p <= Ordre.size() ? Ordre[p - 1] : nullptr;
}

// numero is the row's own number, not its display position. Visibility, keys and order stay as
// they were until computed again, and switching a row back on does not restore its alignment mark.
void TTablePreparation::ModifierActif(std::uint32_t numero, bool actif) {
  if (numero < 1 || numero > Table.size()) return;
  TLignePreparation& l = Table[numero - 1];
  l.Actif = actif;
  if (!actif) l.EnAlignement = false;
}

std::string TTablePreparation::TexteEntete(const TLignePreparation& l) const {
  if (l.PositionMEF != 0) return TMEF::GetLibelleLong(Base, l.MEF);
  return TraduireOuCle(Classes == 1 ? "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF"
                                    : "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses");
}

std::string TTablePreparation::TexteMatiere(const TLignePreparation& l) const {
  std::string texte = (l.EstPere ? "" : "  ") + TMatiere::LibelleDe(Base, l.Matiere);
  bool etp = false;
  (void)TRelationMatiereMatiereGEP::ParcourirMatieresGEPDeMatiere(Base, l.Matiere, [&](std::uint32_t matiereGEP) {
    // etp is rewritten at each call and also returned, so it holds the answer for the last GEP
    // subject visited.
    TypeMatiereGEP m;
    etp = TMatiereGEP::LireArticle(Base, matiereGEP, m) && m.ETP != 0;
    return etp;
  });
  if (etp) texte += TraduireOuCle("FicServiceClassePRVetp");
  return texte;
}

std::string TTablePreparation::TexteModalite(const TLignePreparation& l) {
  static constexpr const char* lettres[] = {"", "S", "O", "F", "N", "X"};
  return l.ModaliteDElection <= 5 ? lettres[l.ModaliteDElection] : "";
}

// memeZero decides whether a zero duration is written out or left blank. Without a base or its
// context the text is empty in both cases.
std::string TTablePreparation::TexteDuree(double duree, bool memeZero) const {
  std::string texte;
  if (Base == nullptr || Base->Contexte() == nullptr || (!memeZero && !psPositive(duree))) return texte;
  TOutilDuree::FormaterDuree(*Base->Contexte(), TDuree(duree), texte);
  return texte;
}

std::string TTablePreparation::TexteDureeEleve(const TLignePreparation& l) const {
  return l.EstPere ? TexteDuree(l.DureeEleve, true) : std::string();
}
std::string TTablePreparation::TexteDureeClasse(const TLignePreparation& l) const { return TexteDuree(l.DureeClasse, true); }
std::string TTablePreparation::TexteDureeReduite(const TLignePreparation& l) const {
  return TexteDuree(l.DureeReduite, false);
}
std::string TTablePreparation::TexteDureeDedoublee(const TLignePreparation& l) const {
  return TexteDuree(l.DureeDedoublee, false);
}
std::string TTablePreparation::TextePonderation(const TLignePreparation& l) const {
  return TPonderation::GetNom(Base, l.Ponderation);
}
std::string TTablePreparation::TexteNombreCours(const TLignePreparation& l) const {
  return l.NombreCours == 0 ? "-" : std::to_string(l.NombreCours);
}

std::string TTablePreparation::TexteDureesCours(const TLignePreparation& l) const {
  if (l.DureesCours.empty() || Base == nullptr || Base->Contexte() == nullptr) return "-";
  std::string texte;
  for (std::size_t i = 0; i < l.DureesCours.size(); ++i) {
    std::string partie;
    TOutilDuree::FormaterMinutes(*Base->Contexte(), l.DureesCours[i], partie);
    // Drops the minutes of a whole hour: a text such as 1h00 becomes 1h.
    if (partie.size() >= 2 && partie.compare(partie.size() - 2, 2, "00") == 0) partie.resize(partie.size() - 2);
    if (i < l.PeriodesCours.size() && l.PeriodesCours[i]) partie += "(Q)";
    texte += (i == 0 ? "" : ", ") + partie;
  }
  return texte;
}

int TailleNecessairePreparation(std::uint8_t niveauLargeur) {
  static constexpr int tailles[] = {380, 465, 460, 580, 647, 710, 900};
  // Levels outside 1 to 7 take the nearest end: 0 gives 380, 9 gives 900.
  return tailles[std::clamp<int>(niveauLargeur, 1, 7) - 1];
}

std::array<int, NombreColonnesPreparation> LargeursColonnesPreparation(std::uint8_t niveauLargeur) {
  static constexpr int matiere[] = {80, 90, 110, 120, 170, 190, 200};
  static constexpr int modalite[] = {20, 30, 30, 35, 35, 35, 35};
  static constexpr int duree[] = {20, 30, 40, 55, 55, 55, 55};
  static constexpr int ponderation[] = {20, 30, 40, 40, 55, 55, 55};
  static constexpr int nombre[] = {20, 30, 30, 30, 35, 40, 55};
  static constexpr int cours[] = {60, 70, 80, 90, 100, 100, 100};
  const int w = std::clamp<int>(niveauLargeur, 1, 7) - 1;
  // The widths follow the ColPrep order. At level 4 they add up to 18 + 120 + 35 + 4 * 55 + 40 +
  // 30 + 90 = 553, within the 580 of TailleNecessairePreparation.
  return {18, matiere[w], modalite[w], duree[w], duree[w], duree[w], duree[w], ponderation[w], nombre[w], cours[w]};
}

}  // namespace brevanor
