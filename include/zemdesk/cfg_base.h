/* The settings record that GetCfgBase fills and the GIS scripts read with a layout of their own
 * declaration: 446 bytes of 8-bit Windows-1251 text fields, no gaps. A value shorter than its
 * field is followed by one zero byte; a value that fills the field has no terminator. */
#ifndef ZEMDESK_CFG_BASE_H
#define ZEMDESK_CFG_BASE_H

typedef struct TCfgBase {
  char projection[150];
  char export_kind[6];
  char export_size[5];
  char export_pdf[3];
  char style_file[100];
  char reserved[150]; /* the caller's; never written by the library */
  char win_scale[5];
  char usl_width[5];
  char usl_height[5];
  char mod_kartaplan[5];
  char mod_pplan[5];
  char cur_year[4];
  char kladr_update[3];
} TCfgBase;

#ifdef __cplusplus
static_assert(sizeof(TCfgBase) == 446, "TCfgBase is a shared binary layout");
#endif

#endif
